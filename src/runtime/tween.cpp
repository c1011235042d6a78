/*
 * Reads and writes the display object field a Prop names, and uses the writing half to place a
 * tween's channels at a given progress.
 */
#include "runtime/tween.h"

#include "runtime/display_object.h"

namespace rt {

float getProp(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X: return o.x;
        case Prop::Y: return o.y;
        case Prop::ScaleX: return o.scaleX;
        case Prop::ScaleY: return o.scaleY;
        case Prop::Alpha: return o.alpha;
    }
    return 0;
}

void setProp(DisplayObject& o, Prop p, float v) {
    switch (p) {
        case Prop::X: o.x = v; break;
        case Prop::Y: o.y = v; break;
        case Prop::ScaleX: o.scaleX = v; break;
        case Prop::ScaleY: o.scaleY = v; break;
        case Prop::Alpha: o.alpha = v; break;
    }
}

// From t = 1 on, the exact target is written, free of rounding; Default easing from 0 to 100 gives
// 75 at t = 0.5.
void TweenState::apply(DisplayObject& obj, double t) const {
    double k = t >= 1 ? 1 : rt::ease(ease, t);
    for (const auto& c : channels) setProp(obj, c.prop, t >= 1 ? c.to : static_cast<float>(c.from + (c.to - c.from) * k));
}

}  // namespace rt
