#pragma once
// The Hint control: each press gives a hint for the next thing the player can do from where the
// world state stands (the first row of the hint table that can be done now), a step deeper on each
// press for the same row: where, then what, then how. It only reads the world state, and counts
// the hints taken (kept with the save game, shown on the end screen).
#include <string>

#include "puzzles/hint_table.h"
#include "rooms/navigation.h"
#include "state/fields.h"
#include "state/main_timeline.h"

namespace puzzles {

class Hints {
public:
    Hints(state::MainTimeline& timeline, rooms::Navigation& nav) : tl_(timeline), nav_(nav) {}

    int taken = 0;  // hints given in this game

    void registerFields(state::FieldTable& fields);
    // The Hint control as a button (the first-entry setup).
    void arm();
    // Back to a new game: no hint taken.
    void reset();

    // The rows that can be done now: not done, and their needs all set, in the table's order.
    static std::vector<const HintStep*> doable();
    // The row a hint is about now: the first that can be done; null when none can.
    static const HintStep* next();
    // True when every flag of `flags` is set.
    static bool allSet(const std::vector<const char*>& flags);
    // The words of the hint at `level` (1 where, 2 what, 3 how) for `step`.
    static std::string words(const HintStep& step, int level);

    // One press: the next hint shown on the answer line and counted; returns its words.
    std::string give();

private:
    state::MainTimeline& tl_;
    rooms::Navigation& nav_;
    const HintStep* last_ = nullptr;  // the row the last hint was about
    int level_ = 0;                   // how deep the hints on it went
};

}  // namespace puzzles
