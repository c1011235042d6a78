// The video-ad service link.
#include "runtime/log.h"
#include "services/settings.h"
#include "shell/ads.h"

void Ads::AdColonyExample() {
    if (!svc_.video.supported()) return;
    svc_.video.onNotice = [](const svc::VideoAds::Notice& n) {
        rt::log(rt::LogLevel::Debug, "video ad notice " + std::to_string(static_cast<int>(n.kind)));
    };
    svc_.video.configure(settings::kVideoAppId, settings::kVideoZone);
}

void Ads::AdcolonyRequestFun() {
    if (!svc_.video.supported()) return;
    svc_.video.request(settings::kVideoZone);
}

// The walkthrough offer comes with the video-ad offer; until then the button does nothing.
void Ads::walk_fun() {}
