#pragma once
// The game's dependencies as one table: every item to find, every rule of the item-use table, every
// lock and puzzle, with the world state flags it needs and the flags that tell it is done, and the
// words a hint gives for it. Rows are in the order a player meets them; the hint picks the first row
// that can be done now.
#include <vector>

namespace puzzles {

enum class Room { Study, Lounge, Workshop, Greenhouse, Hall, Bar };

struct HintStep {
    enum class Kind { Find, Open, Use, Read, Examine } kind;
    Room room;                       // where it is done (Bar: on an item's page)
    std::vector<const char*> done;   // all set: the step is done
    std::vector<const char*> needs;  // all set: the step can be done (a row of a room past the study
                                     // also needs the study's door open, which Hints adds itself)
    const char* thing;               // the second hint: what it is
    const char* action;              // the third hint: what to do
};

const std::vector<HintStep>& hintSteps();

// The room's name as a hint says it ("the study").
const char* roomName(Room room);

}  // namespace puzzles
