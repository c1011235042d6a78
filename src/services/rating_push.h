#pragma once
// The rate-this-app prompt, the rate buttons and push registration.
#include "services/platform.h"
#include "state/main_timeline.h"

namespace services {

class RatingPush {
public:
    RatingPush(state::MainTimeline& timeline, RatingPrompt& rating, PushService& push)
        : tl_(timeline), rating_(rating), push_(push) {}

    void initRatingPrompt();
    void rateAppFun();
    // The screen's rate button opens the rating page on a press.
    void wireRateBtn();
    void wireRateBtn(rt::DisplayObject& btn);
    void initPush();
    void setupOneSignal();

private:
    state::MainTimeline& tl_;
    RatingPrompt& rating_;
    PushService& push_;
};

}  // namespace services
