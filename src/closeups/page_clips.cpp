// The clips of the examine panel's pages 2 to 7, 13, 15 and 17: they work like the close-up clips,
// but what the player takes out is usually the examined item in a changed form (an item swap: the
// examined item leaves the bar, then the new one is given). The page stays shown until the panel
// is closed.
#include "closeups/closeup_clips.h"

namespace closeups {

const std::vector<ChainedClip>& pageClips() {
    using B = By;
    // steps {wait, flag, by, lock, release, end}, item {child, taken, gives, removes}
    static const std::vector<ChainedClip> table = {
        // Openers: a press on cc opens the item.
        {"okhy12wSymbol34_153", {{1, "click19", B::Press, 2, 11, 12}}, {"gum1", "gum1_taken", 50, 61}},      // page 2
        {"okhy12wSymbol37_161", {{1, "click20", B::Press, 2, 26, 27}}, {"lighter1", "lighter1_taken", 52, 46}},  // page 5
        {"okhy12wSymbol39_166", {{1, "click21", B::Press, 2, 22, 23}}, {"pen1", "pen1_taken", 53, 15}},      // page 7
        {"okhy12wSymbol47_202", {{1, "click26", B::Press, 2, 4, 5}}, {"skey", "skey_taken", 59, 45}},        // page 15
        // Targets: an item-use rule starts them.
        {"okhy12wSymbol36_158", {{1, "lighter_hit", B::Rule, 2, 58, 59}}, {nullptr, nullptr, 0}},           // page 4
        {"okhy12wSymbol45_193", {{1, "sis_hit", B::Rule, 2, 4, 5}}, {"sissors", "sissors_taken", 57, 7}},    // page 13
        {"Symbol2_217", {{1, "pin_hit", B::Rule, 2, 26, 27}}, {"red", "red_taken", 60, 16}},                 // page 17
        // Two-step targets: the first item shows frame 2 at once, which frees the input and waits for
        // the second.
        {"okhy12wSymbol35_155", {{1, "keys_hit", B::Rule, 0, 2, 2}, {2, "gum1_hit", B::Rule, 3, 65, 66}},
         {"keys", "keys_taken", 51, 13}},                                                                     // page 3
        {"okhy12wSymbol38_165", {{1, "pen_hit", B::Rule, 0, 2, 2}, {2, "spary1_hit", B::Rule, 3, 102, 103}},
         {nullptr, nullptr, 0}},                                                                              // page 6
    };
    return table;
}

}  // namespace closeups
