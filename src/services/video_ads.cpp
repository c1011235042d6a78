#include "services/video_ads.h"

#include <string>

#include "runtime/log.h"
#include "services/settings.h"

namespace services {

void VideoAds::AdColonyExample() {
    if (!video_.supported()) return;
    video_.onNotice = [](const svc::VideoAds::Notice& n) {
        rt::log(rt::LogLevel::Debug, "video ad notice " + std::to_string(static_cast<int>(n.kind)));
    };
    video_.configure(settings::kVideoAppId, settings::kVideoZone);
}

void VideoAds::AdcolonyRequestFun() {
    if (!video_.supported()) return;
    video_.request(settings::kVideoZone);
}

}  // namespace services
