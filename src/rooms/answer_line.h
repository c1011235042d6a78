#pragma once
// The answer line: one short line of text above the banner that answers a tap the game does
// nothing else with (a control that waits, a drop that does not fit, an empty place) and shows the
// hints. It stays a few seconds, then fades; a new line replaces the one shown.
#include <string>

#include "state/main_timeline.h"

namespace rooms {

class AnswerLine {
public:
    static constexpr const char* kField = "answer_txt";
    static constexpr const char* kBack = "answer_back";  // a dark strip under it, shown with it
    static constexpr double kShortMs = 2500;  // an answer to a tap
    static constexpr double kLongMs = 6000;   // a hint, or an address to read
    static constexpr double kFadeMs = 500;

    explicit AnswerLine(state::MainTimeline& timeline) : tl_(timeline) {}

    // Shows `line` for `ms`, then fades it out and empties the field.
    void say(const std::string& line, double ms = kShortMs);
    // The line shown now ("" when none).
    std::string shown() const;

private:
    state::MainTimeline& tl_;
};

}  // namespace rooms
