#pragma once
// On a phone a full-screen ad (an interstitial or a video) is a screen of its own, and the game's
// screen is paused under it. The ad services tell the game shell when one opens and when it closes;
// the shell sends the game to the background and brings it back as the device does.
namespace services {

enum class FullScreenAd { Interstitial, Video };

class AdCover {
public:
    virtual ~AdCover() = default;
    virtual void fullScreenAdOpened(FullScreenAd ad) = 0;
    virtual void fullScreenAdClosed(FullScreenAd ad) = 0;
};

}  // namespace services
