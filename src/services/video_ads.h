#pragma once
// The video-ad service link and the walkthrough button.
#include "services/platform.h"

namespace services {

class VideoAds {
public:
    explicit VideoAds(svc::VideoAds& video) : video_(video) {}

    void AdColonyExample();
    void AdcolonyRequestFun();
    // The walkthrough offer comes with the video-ad offer; until then the button does nothing.
    void walk_fun() {}

private:
    svc::VideoAds& video_;
};

}  // namespace services
