#pragma once
// Which pictures will be wanted soon, so the window rasterises them ahead of need: those of every
// clip on the stage, shown or not (the rooms beside the view, hidden panels), in every frame of its
// timeline (a drawer open and emptied), and of the clips those frames would make, a few classes deep
// (a hotspot's close-up, what lies in it). Shown clips come first, then nearer classes before deeper
// ones; the plan stops when the pictures' budget is full.
#include "platform/svg_pictures.h"
#include "runtime/display_object.h"

namespace platform {

// How many classes below a clip on the stage the plan looks.
inline constexpr int kPlanDepth = 3;

// Asks `pictures` for them at the size each would be drawn at (outSx, outSy: output pixels per stage unit).
void planPictures(rt::DisplayObject& stage, float outSx, float outSy, SvgPictures& pictures, uint64_t frame);

// A look's picture size in output pixels: its length in own units times output pixels per own unit.
inline int picturePixels(float length, float scale) {
    const float px = length * (scale < 0 ? -scale : scale);
    return px < 1 ? 1 : static_cast<int>(px + 0.5f);
}

}  // namespace platform
