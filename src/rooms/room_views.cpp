// The room views of the main timeline (frames 4 to 11).
#include "shell/ads.h"

void Ads::frame4() {
    root_->stop();
    wireRateBtn();
}

void Ads::roomView(int) { root_->stop(); }
