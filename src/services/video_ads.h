#pragma once
// The video-ad service link: its set-up, the one video zone's loads and their notifications, and the
// video insert that shows a video during a break.
#include <functional>
#include <optional>

#include "runtime/runtime.h"
#include "services/ad_cover.h"
#include "services/platform.h"
#include "services/retry_backoff.h"
#include "state/fields.h"
#include "state/main_timeline.h"

namespace services {

class VideoAds {
public:
    VideoAds(state::MainTimeline& timeline, VideoAdNetwork& video, AdCover& cover)
        : tl_(timeline), video_(video), cover_(cover), retry_(timeline.runtime(), "video request") {}
    VideoAds(const VideoAds&) = delete;
    VideoAds& operator=(const VideoAds&) = delete;

    bool RequestFilled = false;  // a video is loaded and ready to show

    void registerFields(state::FieldTable& fields);
    // The video insert and its holder.
    void registerScripts();

    bool supported() const { return video_.supported(); }
    void AdColonyExample();
    void AdcolonyRequestFun();
    // Shows the held video ad, unless offline or there is none (the video insert's frame 97).
    void AdColonyFun();
    // Shows the held video ad object, if any.
    void showHeldAd();
    void handleInterstitialEvent(const VideoAdNetwork::Notice& n);
    // A repeated request waits for its time.
    bool retryPending() const { return retry_.pending(); }
    // A video ad closed (after the service's own handling): the walkthrough offer hears it.
    std::function<void()> onClosed;

private:
    state::MainTimeline& tl_;
    VideoAdNetwork& video_;
    AdCover& cover_;
    std::optional<VideoAdNetwork::Ad> ad_;  // the last ad object reported for the video zone
    RetryBackoff retry_;  // an unfilled load is asked again after a growing pause
};

}  // namespace services
