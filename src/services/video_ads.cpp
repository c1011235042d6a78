/*
 * Holds the latest ad object of one video zone and a flag telling whether a load was filled, both
 * driven by the network's notices. AdColonyExample connects those notices; after that a closed
 * video asks for the next one at once, and an unfilled request is repeated later through retry_.
 * The insert's frame 97 shows the held ad.
 */
#include "services/video_ads.h"

#include <string>

#include "runtime/log.h"
#include "services/settings.h"
#include "state/my_var.h"

namespace services {

void VideoAds::registerFields(state::FieldTable& fields) { fields.add("RequestFilled", RequestFilled); }

void VideoAds::AdColonyExample() {
    if (!video_.supported()) return;
    // Set before configure, so a notice raised during the set-up already finds its handler.
    video_.onNotice = [this](const VideoAdNetwork::Notice& n) { handleInterstitialEvent(n); };
    video_.configure(std::string(settings::kVideoAppId), std::string(settings::kVideoZone));
}

void VideoAds::AdcolonyRequestFun() {
    if (!video_.supported()) return;
    // Drops a waiting repeat, so it doesn't send a second request after this one.
    retry_.cancel();
    video_.request(std::string(settings::kVideoZone));
}

void VideoAds::AdColonyFun() {
    if (!state::MyVar::monVal) showHeldAd();
}

void VideoAds::showHeldAd() {
    if (video_.supported() && ad_) video_.showAd(*ad_);
}

void VideoAds::handleInterstitialEvent(const VideoAdNetwork::Notice& n) {
    using K = VideoAdNetwork::Notice;
    rt::log(rt::LogLevel::Debug, std::string("video ad: ") + VideoAdNetwork::kindName(n.kind));
    // Taken before the switch, so the RequestFilled case already sees the ad its own notice
    // brought. A notice without an ad, or for another zone, leaves the held one alone.
    if (n.ad && n.ad->zone == settings::kVideoZone) ad_ = n.ad;
    switch (n.kind) {
        case K::Opened: cover_.fullScreenAdOpened(FullScreenAd::Video); break;
        case K::Closed:
            cover_.fullScreenAdClosed(FullScreenAd::Video);
            // Cleared before the new request, so a fill reported during that request isn't
            // overwritten.
            RequestFilled = false;
            AdcolonyRequestFun();
            if (onClosed) onClosed();
            break;
        case K::RequestFilled:
            retry_.filled();
            if (ad_) RequestFilled = true;
            break;
        case K::RequestNotFilled:
            RequestFilled = false;
            retry_.later([this] { AdcolonyRequestFun(); });
            break;
        default: break;  // logged only
    }
}

void VideoAds::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    // The holder of a video break: idle, the insert playing, and its end.
    for (int f : {1, 2, 3}) rt.addScript("VideoBreak", f, [](rt::Clip& c) { c.stop(); });
    rt.addScript("Symbol1copy11_6", 97, [this](rt::Clip&) { AdColonyFun(); });
    // At its last step the insert stops and sends the clip that holds it to "ends"; without a
    // parent clip it just stops.
    rt.addScript("Symbol1copy11_6", 100, [](rt::Clip& insert) {
        insert.stop();
        if (rt::DisplayObject* holder = insert.parent())
            if (rt::Clip* h = holder->asClip()) h->gotoAndStop("ends");
    });
}

}  // namespace services
