#pragma once
// The walkthrough offer: the button `walk_btn` of the room views opens the dialog `watch_vid`, whose
// yes button shows a video ad and opens the walkthrough page when it closes (at once when no video is
// ready, or once one was watched in this game); its no button closes it. Play is held while it is open.
#include "services/platform.h"
#include "services/video_ads.h"
#include "state/main_timeline.h"

namespace services {

class WalkthroughOffer {
public:
    WalkthroughOffer(state::MainTimeline& timeline, VideoAds& video, Device& device);

    // The dialog wires its yes and no buttons.
    void registerScripts();
    // The offer closed, and the walkthrough button with the hand cursor, opening it on a click.
    void wireWalkButton();
    void walk_fun();
    // Handles the pending yes or no.
    void playVideo();
    // A video ad closed: if it was started from the offer, the offer closes and the page opens.
    void videoClosed();

private:
    void hide();
    void openPage();
    state::MainTimeline& tl_;
    VideoAds& video_;
    Device& device_;
};

}  // namespace services
