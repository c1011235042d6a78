#pragma once
// Links to web pages: the privacy policy link, the developer page link and the more-games clip with
// its four store pages, its rate button and its yes and no buttons (which only play their press).
#include "runtime/runtime.h"
#include "services/platform.h"
#include "services/rating_push.h"

namespace services {

class StoreLinks {
public:
    // The press animation: the button shrinks by this much and springs back over kPressMs.
    static constexpr float kPressShrink = 0.3f;
    static constexpr double kPressMs = 200;

    StoreLinks(rt::Runtime& rt, RatingPush& rating, Device& device)
        : rt_(rt), rating_(rating), device_(device) {}

    // The link clips and the more-games clip wire their buttons when they are shown.
    void registerScripts();
    void policyfun();
    void morefun();
    void downFun(rt::DisplayObject& button);
    void popy(rt::DisplayObject& button) { press(button); }
    void popn(rt::DisplayObject& button) { press(button); }

private:
    void press(rt::DisplayObject& button);
    void moreGamesFrame1(rt::Clip& clip);
    rt::Runtime& rt_;
    RatingPush& rating_;
    Device& device_;
};

}  // namespace services
