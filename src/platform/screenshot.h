#pragma once
// Headless screenshots: the stage drawn by the software renderer into an 800 x 480 PNG, or a whole
// multiple of it (the pictures rasterised at that size, as on a screen of that density).
#include <string>

#include "runtime/runtime.h"

namespace platform {

// Draws the stage as the window would at 800 x 480 times `scale` and writes it to `pngPath`. Needs no
// display; the same stage gives the same bytes every run. On failure returns false and says why in
// `error`.
bool renderStageToPng(rt::Runtime& rt, const std::string& fontFile, const std::string& pngPath,
                      std::string& error, int scale = 1);

}  // namespace platform
