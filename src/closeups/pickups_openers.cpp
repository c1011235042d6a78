// The pick-up clips and the opener clips, one row per clip.
#include "closeups/closeup_clips.h"

namespace closeups {

const std::vector<PickupClip>& pickupClips() {
    static const std::vector<PickupClip> table = {
        {"_12wSymbol10_76", {"shape", "shape_taken", 1}},      // main m1
        {"_12wSymbol29_129", {"pin", "pin_taken", 3}},         // main m5
        {"k87Symbol19_414", {"pad", "pad_taken", 17}},         // f1 m3
        {"k87Symbol23_420", {"net", "net_taken", 22}},         // f1 m7
        {"k87Symbol4_381", {"flower1", "flower1_taken", 26}},  // f1 m11
        {"jh67Symbol12_453", {"wheel", "wheel_taken", 29}},    // f2 m2
        {"jh67Symbol14_456", {"green", "green_taken", 28}},    // f2 m3
        {"__oSymbol10_498", {"sis2", "sis2_taken", 43}},       // f3 m8
        {"__oSymbol9_495", {"coin3", "coin3_taken", 44}},      // f3 m9
    };
    return table;
}

const std::vector<OpenerClip>& openerClips() {
    // class, open flag, release frame, opened frame, item
    static const std::vector<OpenerClip> table = {
        {"_12wSymbol13_81", "click1", 47, 48, {"gum", "gum_taken", 61}},           // main m3
        {"_12wSymbol19_96", "click3", 3, 4, {"lens", "lens_taken", 5}},            // main m8
        {"_12wSymbol15_86", "click4", 15, 16, {"heart", "heart_taken", 6}},        // main m9
        {"_12wSymbol21_61", "click5", 14, 15, {"shavel", "shavel_taken", 14}},     // main m11
        {"k87Symbol6_386", "click10", 5, 6, {"ballon", "ballon_taken", 16}},       // f1 m1
        {"k87Symbol21_417", "click9", 5, 6, {"pen", "pen_taken", 15}},             // f1 m2
        {"jh67Symbol16_461", "click11", 16, 17, {"flower2", "flower2_taken", 27}}, // f2 m1
        {"jh67Symbol10_449", "click13", 11, 12, {"spanner", "spanner_taken", 37}}, // f2 m11
        {"_098Symbol8_552", "click16", 4, 5, {"book", "book_taken", 45}},          // f4 m1
        {"_098Symbol6_547", "click17", 19, 20, {"wire1", "wire1_taken", 47}},      // f4 m5
    };
    return table;
}

}  // namespace closeups
