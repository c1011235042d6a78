#include "closeups/room_looks.h"

#include <string>
#include <vector>

#include "state/my_var.h"

namespace closeups {

const std::vector<TwoLook>& twoLooks() {
    static const std::vector<TwoLook> table = {
        {"Symbol155_89", "key1_hit", {}},                                              // main m2
        {"Symbol145_79", "click1", {{"gum", "gum_taken"}}},                            // main m3
        {"Symbol146_56", "key3_hit", {}},                                              // main m4
        {"Symbol147_121", "spanner_hit", {{"magnet", "magnet_taken"}}},                // main m7
        {"Symbol148_94", "click3", {{"lens", "lens_taken"}}},                          // main m8
        {"Symbol149_84", "click4", {{"heart", "heart_taken"}}},                        // main m9
        {"Symbol151_99", "puzzle", {{"sis1", "sis1_taken"}}},                          // main m10
        {"Symbol154_71", "shape_hit", {{"key1", "key1_taken"}}},                       // main m14
        {"Symbol159_384", "click10", {{"ballon", "ballon_taken"}}},                    // f1 m1
        {"Symbol160_410", "diamond_hit", {{"paper", "paper_taken"}}},                  // f1 m4
        {"Symbol161_377", "nope_hit", {{"battery1", "battery1_taken"}}},               // f1 m5
        {"Symbol166_401", "remote_hit", {}},                                           // f1 m6
        {"Symbol162_389", "num714", {{"powerband", "powerband_taken"}, {"remote", "remote_taken"}}},  // f1 m8
        {"Symbol163_404", "num683", {{"blue", "blue_taken"}, {"yellow", "yellow_taken"}}},            // f1 m10
        {"Symbol167_459", "click11", {{"flower2", "flower2_taken"}}},                  // f2 m1
        {"Symbol168_472", "zip_hit", {{"rect", "rect_taken"}}},                        // f2 m4
        {"Symbol169_437", "colordone", {{"chain", "chain_taken"}}},                    // f2 m5
        {"Symbol170_477", "stick_hit", {{"coin2", "coin2_taken"}}},                    // f2 m7
        {"Symbol171_428", "num946", {{"spary", "spary_taken"}}},                       // f2 m8
        {"Symbol172_464", "star_hit", {{"eduki", "eduki_taken"}}},                     // f2 m10
        {"Symbol173_447", "click13", {{"spanner", "spanner_taken"}}},                  // f2 m11
        {"Symbol174_483", "heart_hit", {{"obj1", "obj1_taken"}}},                      // f3 m1
        {"Symbol187_486", "key2_hit", {{"spary1", "spary1_taken"}}},                   // f3 m2
        {"Symbol175_490", "handle_hit", {{"battery2", "battery2_taken"}}},             // f3 m3
        {"Symbol176_510", "puzzle1", {{"clue", "clue_taken"}, {"mobile", "mobile_taken"}}},  // f3 m6
        {"Symbol178_550", "click16", {{"book", "book_taken"}}},                        // f4 m1
        {"Symbol189_545", "click17", {{"wire1", "wire1_taken"}}},                      // f4 m5
        {"Symbol190_555", "num379", {{"candle", "candle_taken"}}},                     // f4 m7
        {"Symbol191_569", "sissor_hit", {{"diamond", "diamond_taken"}}},               // f4 m8
    };
    return table;
}

const std::vector<ItemLook>& itemLooks() {
    static const std::vector<ItemLook> table = {
        {"_12wSymbol20_59", {"shavel", "shavel_taken"}, true},  // main m11
        {"jh67Symbol11_451", {"wheel", "wheel_taken"}, true},   // f2 m2
        {"jh67Symbol13_454", {"green", "green_taken"}, true},   // f2 m3
        {"_098Symbol12_563", {"star", "star_taken"}, false},    // f4 m6, the hotspot itself
    };
    return table;
}

namespace {

void hideTaken(rt::Clip& look, const std::vector<ItemChild>& items) {
    for (const auto& it : items)
        if (state::MyVar::isSet(it.taken))
            if (auto* c = look.child(it.child)) c->visible = false;
}

bool allTaken(const std::vector<ItemChild>& items) {
    if (items.empty()) return false;
    for (const auto& it : items)
        if (!state::MyVar::isSet(it.taken)) return false;
    return true;
}

// The look where the items lie: the emptied look after it once all are taken, else each taken one hidden.
void showItems(rt::Clip& look, const std::vector<ItemChild>& items, int emptiedFrame) {
    if (allTaken(items)) look.gotoAndStop(emptiedFrame);
    else hideTaken(look, items);
}

}  // namespace

void registerRoomLooks(rt::Runtime& rt) {
    for (const auto& t : twoLooks()) {
        const TwoLook* d = &t;
        rt.addScript(t.cls, 1, [d](rt::Clip& c) {
            c.stop();
            if (state::MyVar::isSet(d->trigger)) c.gotoAndStop(2);
        });
        rt.addScript(t.cls, 2, [d](rt::Clip& c) {
            c.stop();
            showItems(c, d->items, 3);
        });
        if (!t.items.empty()) rt.addScript(t.cls, 3, [](rt::Clip& c) { c.stop(); });
    }
    for (const auto& t : itemLooks()) {
        const ItemLook* d = &t;
        rt.addScript(t.cls, 1, [d](rt::Clip& c) {
            c.stop();
            if (d->emptiedLook) showItems(c, {d->item}, 2);
            else hideTaken(c, {d->item});
        });
        if (t.emptiedLook) rt.addScript(t.cls, 2, [](rt::Clip& c) { c.stop(); });
    }
    // Three looks: the lock opened (frame 2), then the box opened (frame 3), where the wire lies, and
    // the box emptied (frame 4).
    rt.addScript("Symbol153_66", 1, [](rt::Clip& c) {
        c.stop();
        if (state::MyVar::isSet("lock_hit")) c.gotoAndStop(2);
    });
    rt.addScript("Symbol153_66", 2, [](rt::Clip& c) {
        c.stop();
        if (state::MyVar::isSet("click6")) c.gotoAndStop(3);
    });
    rt.addScript("Symbol153_66", 3, [](rt::Clip& c) {
        c.stop();
        showItems(c, {{"wire", "wire_taken"}}, 4);
    });
    rt.addScript("Symbol153_66", 4, [](rt::Clip& c) { c.stop(); });
    // The wheel box: mounted wheel (frame 2); once opened, frames 3 to 13 loop while shown.
    rt.addScript("Symbol157copy_133", 1, [](rt::Clip& c) {
        c.stop();
        if (state::MyVar::isSet("click30")) c.gotoAndPlay(3);
        else if (state::MyVar::isSet("wheel_hit")) c.gotoAndStop(2);
    });
    rt.addScript("Symbol157copy_133", 13, [](rt::Clip& c) {
        c.stop();
        c.gotoAndPlay(3);
    });
    // The three-part target's marks show the flowers placed so far, until all three open it; frame 3
    // once the lighter found there is taken.
    rt.addScript("Symbol188_532", 1, [](rt::Clip& c) {
        c.stop();
        if (state::MyVar::isSet("flower_hit")) {
            c.gotoAndStop(2);
            return;
        }
        const char* marks[] = {"flower1_hit", "flower2_hit", "flower3_hit"};
        for (int n = 0; n < 3; ++n)
            if (auto* d = c.child("d" + std::to_string(n + 1))) d->visible = state::MyVar::isSet(marks[n]);
    });
    rt.addScript("Symbol188_532", 2, [](rt::Clip& c) {
        c.stop();
        showItems(c, {{"lighter", "lighter_taken"}}, 3);
    });
    rt.addScript("Symbol188_532", 3, [](rt::Clip& c) { c.stop(); });
}

}  // namespace closeups
