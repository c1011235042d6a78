// The target clips and the chained clips, one row per clip.
#include "closeups/closeup_clips.h"

namespace closeups {

const std::vector<TargetClip>& targetClips() {
    using V = Variant;
    constexpr Item none{nullptr, nullptr, 0};
    // class, hit flag, release frame, opened frame, reward, variant, marks
    static const std::vector<TargetClip> table = {
        {"_12wSymbol9_63", "ladder_hit", 3, 4, none},                                        // main, room level
        {"_12wSymbol31_57", "key3_hit", 49, 50, none, V::Closing},                           // main m4
        {"_12wSymbol25_123", "spanner_hit", 65, 66, {"magnet", "magnet_taken", 4}},          // main m7
        {"_12wSymbol8_73", "shape_hit", 26, 27, {"key1", "key1_taken", 8}},                  // main m14
        {"k87Symbol17_411", "diamond_hit", 13, 14, {"paper", "paper_taken", 64}},            // f1 m4
        {"k87Symbol2_379", "nope_hit", 12, 13, {"battery1", "battery1_taken", 9}, V::Counted},  // f1 m5
        {"k87Symbol11_402", "remote_hit", 39, 40, none},                                     // f1 m6
        {"k87Symbol25_423", "eduki_hit", 35, 36, {"coin1", "coin1_taken", 23}, V::ThenA5},   // f1 m9
        {"jh67Symbol24_479", "stick_hit", 21, 22, {"coin2", "coin2_taken", 32}, V::KeptTool},    // f2 m7
        {"jh67Symbol20_469", "magnet1_hit", 19, 20, {"handle", "handle_taken", 35}, V::KeptTool},  // f2 m9
        {"jh67Symbol18_466", "star_hit", 14, 15, {"eduki", "eduki_taken", 36}},              // f2 m10
        {"__oSymbol2_484", "heart_hit", 19, 20, {"obj1", "obj1_taken", 65}},                 // f3 m1
        {"__oSymbol4_488", "key2_hit", 14, 15, {"spary1", "spary1_taken", 67}},              // f3 m2
        {"__oSymbol6_492", "handle_hit", 4, 5, {"battery2", "battery2_taken", 9}, V::Counted},  // f3 m3
        {"__oSymbol20_507", "magstick_hit", 126, 127, {"handle", "handle1_taken", 39}, V::ThenA5},  // f3 m5
        // The flower stand: each flower placed shows its mark; the rule that places the third sets
        // flower_hit and plays it.
        {"_098Symbol2_537", "flower_hit", 23, 24, {"lighter", "lighter_taken", 46}, V::Plain,
         {{"d1", "flower1_hit"}, {"d2", "flower2_hit"}, {"d3", "flower3_hit"}}},            // f4 m3
        {"_098Symbol14_565", "net_hit", 35, 36, {"star", "star_taken", 48}, V::ThenA5},      // f4 m6
        {"_098Symbol16_571", "sissor_hit", 49, 50, {"diamond", "diamond_taken", 66}},        // f4 m8
    };
    return table;
}

const std::vector<ChainedClip>& chainedClips() {
    using enum By;
    // class, steps {waiting frame, flag, done by, lock, release, end}, item
    static const std::vector<ChainedClip> table = {
        // main m2, the chest: the key unlocks it, then the lid is tapped open.
        {"_12wSymbol17_90", {{1, "key1_hit", Rule, 2, 34, 35}, {35, "click18", Press, 0, 0, 36}},
         {"piece2", "piece2_taken", 13}},
        // main m12, the cupboard: the handle is fitted at once (frame 2 frees the input), then pulled.
        {"_12wSymbol6_69", {{1, "lock_hit", Rule, 0, 2, 2}, {2, "click6", Press, 3, 7, 8}},
         {"wire", "wire_taken", 11}},
        // main m6, the planter: the cover is lifted at once, then the shovel digs.
        {"_12wSymbol27_126", {{1, "click2", Press, 0, 0, 2}, {2, "shavel_hit", Rule, 3, 23, 24}},
         {"piece1", "piece1_taken", 2}},
        // f2 m4: opened at once, then the zip is used.
        {"jh67Symbol22_474", {{1, "click15", Press, 0, 0, 2}, {2, "zip_hit", Rule, 3, 24, 25}},
         {"rect", "rect_taken", 30}},
        // f3 m7, the two-step target: the spray ("a3" at 25), then the paper from "a4" (26) to "a5" (55).
        {"__oSymbol16_503", {{1, "spary_hit", Rule, 2, 24, 25}, {25, "sheet_hit", Rule, 26, 54, 55}},
         {"sheet1", "sheet1_taken", 42}},
    };
    return table;
}

}  // namespace closeups
