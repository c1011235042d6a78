/*
 * Keeps one row of flags for each item id and uses the rows to judge whether a saved held list
 * agrees with the rest of its record. judgeHeldItems walks the table in id order and returns the
 * first contradiction it meets, or an empty judgement when there is none. It reads the held list
 * and the record without changing either.
 */
#include "inventory/item_catalogue.h"

#include <algorithm>

namespace inventory {

// Built on the first call and shared by reference afterwards. Rows can form chains in which the
// flag that ends one item gives the next: gum_taken gives item 61, gum1_taken ends 61 and gives
// 50, and gum1_hit ends 50. Renaming a flag therefore means changing each row that uses it. An
// item kept after a first use lists only the flag of its last one, as item 4 does with magnet_hit.
const std::vector<CatalogueItem>& itemCatalogue() {
    constexpr bool U = true, P = false;  // gone by its own use / taken away by a puzzle
    // id, given, gone, by its use
    static const std::vector<CatalogueItem> table = {
        {1, {"shape_taken"}, "shape_hit", U},
        {2, {"piece1_taken"}, "keys_hit", U},
        {3, {"pin_taken"}, "pin_hit", U},
        {4, {"magnet_taken"}, "magnet_hit", U},  // kept after its first use
        {5, {"lens_taken"}, "num946", P},        // kept after its use; the dial lock in "f2" m8 takes it
        {6, {"heart_taken"}, "heart_hit", U},
        {7, {"sis1_taken"}, "sissors_taken", U},
        {8, {"key1_taken"}, "key1_hit", U},
        {9, {"battery1_taken", "battery2_taken"}, nullptr, U},  // counted: its count says when it goes
        {10, {}, nullptr, U},
        {11, {"wire_taken"}, "bluck_hit", U},
        {12, {"zip_taken"}, "zip_hit", U},
        {13, {"piece2_taken"}, "keys_taken", U},
        {14, {"shavel_taken"}, "shavel_hit", U},
        {15, {"pen_taken"}, "pen1_taken", U},
        {16, {"ballon_taken"}, "red_taken", U},
        {17, {"pad_taken"}, "click30", P},  // the wheel box
        {18, {}, nullptr, U},
        {19, {"powerband_taken"}, "power_hit", U},
        {20, {"remote_taken"}, "remote1_taken", U},
        {21, {}, nullptr, U},
        {22, {"net_taken"}, "net_hit", U},
        {23, {"coin1_taken"}, "smiley1_hit", U},
        {24, {"blue_taken"}, "color1_hit", U},
        {25, {"yellow_taken"}, "color2_hit", U},
        {26, {"flower1_taken"}, "flower1_hit", U},
        {27, {"flower2_taken"}, "flower3_hit", U},
        {28, {"green_taken"}, "color4_hit", U},
        {29, {"wheel_taken"}, "wheel_hit", U},
        {30, {"rect_taken"}, "flower2_hit", U},
        {31, {"chain_taken"}, "puzzle1", P},  // the flood board
        {32, {"coin2_taken"}, "smiley3_hit", U},
        {33, {"stick_taken"}, "magi_taken", U},  // kept after its first use
        {34, {"spary_taken"}, "spary_hit", U},
        {35, {"handle_taken"}, "handle_hit", U},
        {36, {"eduki_taken"}, "eduki_hit", U},
        {37, {"spanner_taken"}, "spanner_hit", U},
        {38, {}, nullptr, U},
        {39, {"handle1_taken"}, "lock_hit", U},
        {40, {"mobile_taken"}, "num683", P},  // the dial lock in "f1" m10
        {41, {"clue_taken"}, "num946", P},    // the dial lock in "f2" m8
        {42, {"sheet1_taken"}, "click38", U},
        {43, {"sis2_taken"}, "sis_hit", U},
        {44, {"coin3_taken"}, "smiley2_hit", U},
        {45, {"book_taken"}, "skey_taken", U},
        {46, {"lighter_taken"}, "lighter1_taken", U},
        {47, {"wire1_taken"}, "rope_hit", U},
        {48, {"star_taken"}, "star_hit", U},
        {49, {"candle_taken"}, "num714", P},  // the dial lock in "f1" m8
        {50, {"gum1_taken"}, "gum1_hit", U},
        {51, {"keys_taken"}, "key3_hit", U},
        {52, {"lighter1_taken"}, "lighter_hit", U},
        {53, {"pen1_taken"}, "pen_hit", U},
        {54, {"remote1_taken"}, "remote_hit", U},
        {55, {"smil44_hit"}, "num379", P},  // the smiley set; the dial lock in "f4" m7
        {56, {"magi_taken"}, "magstick_hit", U},
        {57, {"sissors_taken"}, "sissor_hit", U},
        {58, {"smil45_hit"}, "click32", P},  // the colour set; the exit keypad
        {59, {"skey_taken"}, "key2_hit", U},
        {60, {"red_taken"}, "color3_hit", U},
        {61, {"gum_taken"}, "gum1_taken", U},
        {62, {"ladder_taken"}, "ladder_hit", U},
        {63, {}, nullptr, U},
        {64, {"paper_taken"}, "sheet_hit", U},
        {65, {"obj1_taken"}, "nope_hit", U},
        {66, {"diamond_taken"}, "diamond_hit", U},
        {67, {"spary1_taken"}, "spary1_hit", U},
    };
    return table;
}

namespace {

// A null name, a flag absent from the record and any value other than true all count as not set.
bool isSet(const state::FieldTable::Record& record, const char* flag) {
    if (!flag) return false;
    auto it = record.find(flag);
    return it != record.end() && it->second == rt::Value(true);
}

bool wasGiven(const state::FieldTable::Record& record, const CatalogueItem& item) {
    // One flag is enough, so item 9 counts as given after either battery. An empty list yields
    // false, so holding an item such as 10 is reported as never given.
    return std::any_of(item.given.begin(), item.given.end(), [&](const char* f) { return isSet(record, f); });
}

}  // namespace

state::FieldTable::Judgement judgeHeldItems(rt::Value& held, const state::FieldTable::Record& record) {
    // Null when the value is not an integer list. Nothing then counts as held, and only the
    // used-but-never-taken check can still report something.
    const auto* ids = std::get_if<rt::IntList>(&held);
    for (const CatalogueItem& item : itemCatalogue()) {
        const bool holds = ids && std::find(ids->begin(), ids->end(), item.id) != ids->end();
        const std::string which = "item " + std::to_string(item.id);
        // Tested before the used check, so a held item whose given flag is missing gets this
        // message even if its gone flag is set.
        if (holds && !wasGiven(record, item)) return {"holds " + which + ", which was never given", true};
        if (holds && isSet(record, item.gone)) return {"holds " + which + ", which was used already", true};
        // Applies to items not held as well: key1_hit without key1_taken is reported for item 8.
        // Rows marked P are left out, because a puzzle can set num946 although the lens was never
        // picked up. The call to front() relies on the table: each row with an empty given list
        // also has a null gone flag, which isSet turns down first. A new row must keep that
        // pairing.
        if (item.byItsUse && isSet(record, item.gone) && !wasGiven(record, item))
            return {"has " + which + " used but never taken ('" + std::string(item.gone) + "' without '" +
                        item.given.front() + "')",
                    true};
    }
    return {};
}

}  // namespace inventory
