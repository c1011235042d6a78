#pragma once
// The snow of the screens: each SnowEffect the art places (the title and end screens) is made by the
// effect's class, set up with the game's settings, and runs the slideshow listed in snow.xml beside
// the art file that declares the class.
#include <filesystem>
#include <string>
#include <vector>

#include "effects/snow_effect.h"
#include "runtime/runtime.h"

namespace effects {

class Snow {
public:
    static constexpr const char* kClass = "SnowEffect";
    static constexpr const char* kSlideshowFile = "snow.xml";

    explicit Snow(rt::Runtime& rt) : rt_(rt) {}

    // Binds the class to SnowEffect and sets up every instance as it enters its first frame.
    void registerScripts();

    // The slideshow's entries, read once (empty, with one log line, when the list is missing or broken).
    const std::vector<SnowEffect::Entry>& slideshow();

private:
    void place(SnowEffect& snow);
    rt::Runtime& rt_;
    bool read_ = false;
    std::vector<SnowEffect::Entry> entries_;
};

}  // namespace effects
