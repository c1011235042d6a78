// The seen markers: clips that record that the player has seen a clue, for the locks and puzzles that
// accept their solution only then.
#include "closeups/closeup_clips.h"

namespace closeups {

const std::vector<SeenMarker>& seenMarkers() {
    // class, flag, frame that sets it, frame that stops
    static const std::vector<SeenMarker> table = {
        {"jh67Symbol7_444", "click34", 2, 2},  // f2 m6
        {"__oSymbol11_500", "click35", 2, 2},  // f3 m4
        {"_098Symbol19_572", "click36", 2, 2}, // f4 m2
        // On examine pages 12 and 16: the tile puzzle needs click31, the dial lock of f1 m10 click33.
        {"Symbol239_191", "click31", 1, 1},
        {"Symbol4copy4_213", "click33", 152, 226},
    };
    return table;
}

}  // namespace closeups
