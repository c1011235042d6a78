/*
 * Requests video ads for one zone, holds the last one reported and shows it in a break. The
 * service's notices all arrive in handleInterstitialEvent, which updates the held ad and
 * RequestFilled and starts the next request: at once after a close, after a pause when nothing was
 * filled. The video insert's scripts show the held ad and then send the holder to its end.
 */
#include "services/video_ads.h"

#include <algorithm>
#include <string>

#include "runtime/log.h"
#include "services/settings.h"
#include "state/my_var.h"

namespace services {

VideoAds::~VideoAds() {
    // The timer's callback captures this object, so it must not outlive it.
    if (retry_) tl_.runtime().clearTimer(retry_);
}

void VideoAds::registerFields(state::FieldTable& fields) { fields.add("RequestFilled", RequestFilled); }

void VideoAds::AdColonyExample() {
    if (!video_.supported()) return;
    video_.onNotice = [this](const svc::VideoAds::Notice& n) { handleInterstitialEvent(n); };
    video_.configure(std::string(settings::kVideoAppId), std::string(settings::kVideoZone));
}

void VideoAds::AdcolonyRequestFun() {
    if (!video_.supported()) return;
    // A direct request replaces a waiting retry, which would otherwise send a second one later.
    if (retry_) tl_.runtime().clearTimer(retry_);
    retry_ = 0;
    video_.request(std::string(settings::kVideoZone));
}

void VideoAds::AdColonyFun() {
    if (!MyVar::monVal) showHeldAd();
}

void VideoAds::showHeldAd() {
    if (video_.supported() && ad_) video_.showAd(*ad_);
}

bool VideoAds::retryPending() const { return retry_ && tl_.runtime().timerActive(retry_); }

// Asking again at once after every unfilled load would be a stream of requests without end against
// a service that has nothing to give; the pause doubles up to a minute instead.
void VideoAds::retryLater() {
    // One retry waits at a time: further unfilled notices neither restart the timer nor lengthen
    // the pause.
    if (retryPending()) return;
    rt::log(rt::LogLevel::Debug, "video request not filled: asking again in " +
                                     std::to_string(static_cast<int>(retryDelayMs_ / 1000)) + " s");
    retry_ = tl_.runtime().setTimeout(retryDelayMs_, [this] {
        retry_ = 0;
        AdcolonyRequestFun();
    });
    // Applies to the next retry, as this one is already set: 1, 2, 4, 8, 16, 32, then 60 seconds,
    // where doubling would give 64.
    retryDelayMs_ = std::min(retryDelayMs_ * 2, kLongestRetryMs);
}

void VideoAds::handleInterstitialEvent(const svc::VideoAds::Notice& n) {
    using K = svc::VideoAds::Notice;
    rt::log(rt::LogLevel::Debug, std::string("video ad: ") + svc::VideoAds::kindName(n.kind));
    // Stored before the switch because the RequestFilled case tests ad_. A notice with no ad, or
    // with another zone's, leaves the held one in place.
    if (n.ad && n.ad->zone == settings::kVideoZone) ad_ = n.ad;
    switch (n.kind) {
        case K::Closed:
            // Cleared before the new request, so that a fill reported during that call is not
            // overwritten.
            RequestFilled = false;
            AdcolonyRequestFun();
            if (onClosed) onClosed();
            break;
        case K::RequestFilled:
            retryDelayMs_ = kFirstRetryMs;
            if (ad_) RequestFilled = true;
            break;
        case K::RequestNotFilled:
            RequestFilled = false;
            retryLater();
            break;
        default: break;  // logged only
    }
}

void VideoAds::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    // The holder of a video break: idle, the insert playing, and its end.
    for (int f : {1, 2, 3}) rt.addScript("VideoBreak", f, [](rt::Clip& c) { c.stop(); });
    rt.addScript("Symbol1copy11_6", 97, [this](rt::Clip&) { AdColonyFun(); });
    rt.addScript("Symbol1copy11_6", 100, [](rt::Clip& insert) {
        insert.stop();
        if (rt::DisplayObject* holder = insert.parent())
            if (rt::Clip* h = holder->asClip()) h->gotoAndStop("ends");
    });
}

}  // namespace services
