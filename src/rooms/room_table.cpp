/*
 * Holds the fixed table that ties hotspots to the flags that retire them and to their close-up
 * clips. The room clip code walks a room's rows to reset, arm, open and close its hotspots, and
 * finds the room from a clip's class through roomByClass(). The close-up classes link to the
 * puzzles: m10 of "main" names the clip that LampPanel scripts, and m13 the one WheelBox does. A
 * flag may serve several rooms: "puzzle" retires m6 of "f2", m4 of "f3" and m2 of "f4" together.
 */
#include "rooms/room_table.h"

namespace rooms {

// Built on the first call and kept until the program ends. Click handlers and frame scripts hold
// pointers and references to its rows, so it must stay unchanged after that. Within a room the
// numbers must be unique, because they form the child name and the handler key.
const std::vector<RoomDef>& roomTable() {
    static const std::vector<RoomDef> table = {
        {"dor1", "main", "Symbol2_54",
         {
             {1, {"shape_taken"}, "_12wSymbol10_76"},
             {2, {"piece2_taken"}, "_12wSymbol17_90"},
             {3, {"gum_taken"}, "_12wSymbol13_81"},
             {4, {"key3_hit"}, "_12wSymbol31_57"},
             {5, {"pin_taken"}, "_12wSymbol29_129"},
             {6, {"piece1_taken"}, "_12wSymbol27_126"},
             {7, {"magnet_taken"}, "_12wSymbol25_123"},
             {8, {"lens_taken"}, "_12wSymbol19_96"},
             {9, {"heart_taken"}, "_12wSymbol15_86"},
             {10, {"sis1_taken"}, "_12wSymbol23_101"},
             {11, {"shavel_taken"}, "_12wSymbol21_61"},
             {12, {"wire_taken"}, "_12wSymbol6_69"},
             {13, {"zip_taken"}, "_12wSymbol3copy_134"},
             {14, {"key1_taken"}, "_12wSymbol8_73"},
         }},
        {"dor2", "f1", "Symbol4_375",
         {
             {1, {"ballon_taken"}, "k87Symbol6_386"},
             {2, {"pen_taken"}, "k87Symbol21_417"},
             {3, {"pad_taken"}, "k87Symbol19_414"},
             {4, {"paper_taken"}, "k87Symbol17_411"},
             {5, {"battery1_taken"}, "k87Symbol2_379"},
             {6, {"colordone"}, "k87Symbol11_402"},
             {7, {"net_taken"}, "k87Symbol23_420"},
             {8, {"powerband_taken", "remote_taken"}, "k87Symbol8_392"},
             {9, {"coin1_taken"}, "k87Symbol25_423"},
             {10, {"blue_taken", "yellow_taken"}, "k87Symbol14_407"},
             {11, {"flower1_taken"}, "k87Symbol4_381"},
         }},
        {"dor3", "f2", "Symbol6_426",
         {
             {1, {"flower2_taken"}, "jh67Symbol16_461"},
             {2, {"wheel_taken"}, "jh67Symbol12_453"},
             {3, {"green_taken"}, "jh67Symbol14_456"},
             {4, {"rect_taken"}, "jh67Symbol22_474"},
             {5, {"chain_taken"}, "jh67Symbol5_439"},
             {6, {"puzzle"}, "jh67Symbol7_444"},
             {7, {"coin2_taken"}, "jh67Symbol24_479"},
             {8, {"spary_taken"}, "jh67Symbol2_430"},
             {9, {"handle_taken"}, "jh67Symbol20_469"},
             {10, {"eduki_taken"}, "jh67Symbol18_466"},
             {11, {"spanner_taken"}, "jh67Symbol10_449"},
         }},
        {"dor4", "f3", "Symbol8_481",
         {
             {1, {"obj1_taken"}, "__oSymbol2_484"},
             {2, {"spary1_taken"}, "__oSymbol4_488"},
             {3, {"battery2_taken"}, "__oSymbol6_492"},
             {4, {"puzzle"}, "__oSymbol11_500"},
             {5, {"handle1_taken"}, "__oSymbol20_507"},
             {6, {"mobile_taken", "clue_taken"}, "__oSymbol14copy_513"},
             {7, {"sheet1_taken"}, "__oSymbol16_503"},
             {8, {"sis2_taken"}, "__oSymbol10_498"},
             {9, {"coin3_taken"}, "__oSymbol9_495"},
         }},
        {"dor5", "f4", "Symbol11_530",
         {
             {1, {"book_taken"}, "_098Symbol8_552"},
             {2, {"puzzle"}, "_098Symbol19_572"},
             {3, {"lighter_taken"}, "_098Symbol2_537"},
             {4, {"click32"}, "_098Symbol4_539"},
             {5, {"wire1_taken"}, "_098Symbol6_547"},
             {6, {"star_taken"}, "_098Symbol14_565"},
             {7, {"candle_taken"}, "_098Symbol10_557"},
             {8, {"diamond_taken"}, "_098Symbol16_571"},
         }},
    };
    return table;
}

// Compares the text of the names, not the pointers. A class outside the table gives null, and
// close() then returns without touching the room.
const RoomDef* roomByClass(const std::string& roomClass) {
    for (const auto& r : roomTable())
        if (roomClass == r.roomClass) return &r;
    return nullptr;
}

}  // namespace rooms
