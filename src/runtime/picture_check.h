#pragma once
// The art check of the looks' pictures. The SVG loader (SDL_image's) draws shapes, paths and
// gradients given in the picture's own units, and nothing else: a file that uses more would be drawn
// wrong without a word, so it is refused, naming the file and what it uses.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip_library.h"

namespace rt {

// The picture's own size, from its viewBox.
struct SvgShape {
    float width = 0, height = 0;
};

// Empty when `text` is an SVG that uses only what the loader draws and has a viewBox (its size into
// `shape`); otherwise the first thing it uses that the loader cannot draw, in words.
std::string svgFault(std::string_view text, SvgShape& shape);

// Every fault of the library's pictures, one line each naming the file (and the look): a picture
// named with no file, a file refused by svgFault, a file whose shape differs from its look's
// rectangle by more than 2 %, and a file under the pictures' folder that no look names.
std::vector<std::string> pictureFaults(const ClipLibrary& library);

}  // namespace rt
