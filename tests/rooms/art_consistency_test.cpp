// Everything the room, bar, room-look, lock and puzzle behaviours address exists in the art:
// containers, room clips, hotspots with their close-ups, the flags of the tables, the bar's icons and
// slots, the locks' dials and keys, the flood board's cells; and the art shows what a player who
// reads only the captions needs: the dials' numbers, the colours' symbols, the codes of the clues.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "closeups/room_looks.h"
#include "inventory/item_rules.h"
#include "inventory/panel.h"
#include "puzzles/code_locks.h"
#include "puzzles/ending.h"
#include "puzzles/exit_keypad.h"
#include "puzzles/flood_board.h"
#include "puzzles/lamp_panel.h"
#include "puzzles/wheel_box.h"
#include "rooms/room_table.h"
#include "../art_fixture.h"
#include "runtime/clip_library.h"
#include "state/my_var.h"

namespace {

struct Art : ArtLibrary {
    // Any child of that class on that frame.
    bool holdsClass(const std::string& cls, const std::string& kid, int frame) {
        // Matches by class and not by instance name, because the room table names a close-up only
        // by its class. The frame counts as well: a clip of the right class that lies only on
        // other frames is no match.
        for (const auto& c : def(cls).children)
            if (c.kind == rt::ChildDef::Kind::Clip && c.className == kid && c.spans(frame)) return true;
        return false;
    }
};

// Follows the way the game reaches a close-up: the view's label gives the frame of "Ads", that
// frame holds the container, the container names the room class, the room class holds the
// hotspots, and frame 2 of a hotspot holds the close-up. Each link is asserted before the next one
// is looked up through it.
TEST(ArtConsistency, RoomsHotspotsAndCloseups) {
    Art art;
    for (const auto& room : rooms::roomTable()) {
        SCOPED_TRACE(room.container);
        int frame = art.def("Ads").frameOf(room.view);
        const rt::ChildDef* box = art.child("Ads", room.container, frame);
        ASSERT_NE(box, nullptr) << "no container on " << room.view;
        EXPECT_EQ(box->className, "Symbol1_53");
        // The containers share one class, so it is the "dor" entry of the placed child that
        // decides which room a container shows. It has to name the same class as the table's row.
        ASSERT_EQ(box->with.count("dor"), 1u);
        EXPECT_EQ(box->with.at("dor"), room.roomClass);
        ASSERT_NE(art.child("Symbol1_53", "Down_btn", 1), nullptr);
        for (const auto& h : room.hotspots) {
            std::string m = "m" + std::to_string(h.num);
            SCOPED_TRACE(m);
            const rt::ChildDef* spot = art.child(room.roomClass, m, 1);
            ASSERT_NE(spot, nullptr);
            ASSERT_EQ(spot->kind, rt::ChildDef::Kind::Clip);
            EXPECT_GE(art.def(spot->className).frames, 2);
            // The close-up frame holds its clip directly, or inside the door's keypad view.
            EXPECT_TRUE(art.holdsClass(spot->className, h.closeup, 2)) << spot->className << " lacks " << h.closeup;
            for (const char* flag : h.gate) EXPECT_NE(state::MyVar::flag(flag), nullptr) << flag;
        }
        // Catches a hotspot that is drawn but has no row in the table: with 13 rows there must be
        // no m14. This relies on the clips being numbered from m1 without gaps.
        EXPECT_EQ(art.child(room.roomClass, "m" + std::to_string(room.hotspots.size() + 1), 1), nullptr);
    }
    // The pickups and the shelf target are looked up in Symbol2_54 by its literal name and not
    // through the room table, so a renamed room class must be changed here too.
    for (const auto& p : rooms::kMainPickups) EXPECT_NE(art.child("Symbol2_54", p.child, 1), nullptr) << p.child;
    const rt::ChildDef* target = art.child("Symbol2_54", "box", 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->className, rooms::kMainRoomTarget);
    EXPECT_NE(state::MyVar::flag(rooms::kMainHighShelfNeeds), nullptr);
}

// The emptied look of a room look: its last frame, which no item lies on and whose caption says
// something the look where the items lie does not.
void expectEmptiedLook(Art& art, const char* cls, int full, const std::vector<std::string>& items) {
    SCOPED_TRACE(cls);
    const rt::ClipDef& d = art.def(cls);
    // The frame count must match exactly, because the emptied look is the last frame: items that
    // lie on frame 2 need a clip of 3 frames, no more and no fewer.
    ASSERT_EQ(d.frames, full + 1);
    const rt::Look* emptied = d.lookAt(full + 1);
    ASSERT_NE(emptied, nullptr);
    EXPECT_NE(emptied->caption, d.lookAt(full)->caption);
    for (const auto& it : items) {
        EXPECT_NE(art.child(cls, it, full), nullptr) << it;
        // An item still placed on the emptied frame would be seen lying there after it was taken,
        // so its absence matters as much as its presence one frame earlier.
        EXPECT_EQ(art.child(cls, it, full + 1), nullptr) << it;
    }
}

TEST(ArtConsistency, RoomLooks) {
    Art art;
    for (const auto& look : closeups::twoLooks()) {
        SCOPED_TRACE(look.cls);
        EXPECT_NE(state::MyVar::flag(look.trigger), nullptr);
        std::vector<std::string> items;
        for (const auto& it : look.items) {
            items.push_back(it.child);
            EXPECT_NE(state::MyVar::flag(it.taken), nullptr) << it.taken;
        }
        // A look without items only needs a second frame to change to. With items they lie on
        // frame 2, and a third frame must show the place without them.
        if (items.empty()) EXPECT_GE(art.def(look.cls).frames, 2);
        else expectEmptiedLook(art, look.cls, 2, items);
    }
    for (const auto& look : closeups::itemLooks()) {
        EXPECT_NE(state::MyVar::flag(look.item.taken), nullptr) << look.cls;
        // Here the item lies on frame 1 from the start, so a look with an emptied state has
        // exactly 2 frames. One without that state only has to hold the item.
        if (look.emptiedLook) expectEmptiedLook(art, look.cls, 1, {look.item.child});
        else EXPECT_NE(art.child(look.cls, look.item.child, 1), nullptr) << look.cls;
    }
    // These two clips are checked by literal class name, apart from the two tables above. The wire
    // lies on frame 3 of 4, and the lighter on frame 2 of 3, behind the dials of frame 1.
    expectEmptiedLook(art, "Symbol153_66", 3, {"wire"});
    EXPECT_EQ(art.def("Symbol157copy_133").frames, 13);
    for (const char* d : {"d1", "d2", "d3"}) EXPECT_NE(art.child("Symbol188_532", d, 1), nullptr) << d;
    expectEmptiedLook(art, "Symbol188_532", 2, {"lighter"});
}

TEST(ArtConsistency, InventoryBarAndItems) {
    Art art;
    // Frame 4 of "Ads" is the study's view, the one labelled "main". The bar, the item picture and
    // the panel are all looked up there.
    for (const char* c : {"pannals", "called", "panel"}) EXPECT_NE(art.child("Ads", c, 4), nullptr) << c;
    EXPECT_EQ(art.def(art.child("Ads", "called", 4)->className).frames, 67);
    const std::string bar = art.child("Ads", "pannals", 4)->className;
    for (const char* c : {"content", "Up_Arr", "Down_Arr"}) EXPECT_NE(art.child(bar, c, 1), nullptr) << c;
    const std::string strip = art.child(bar, "content", 1)->className;
    for (int id = 1; id <= 67; ++id) {
        const rt::ChildDef* icon = art.child(strip, "md" + std::to_string(id), 1);
        ASSERT_NE(icon, nullptr) << id;
        std::set<std::string> kids;
        for (const auto& c : art.def(icon->className).children) kids.insert(c.name);
        // These four icons must have a gtxt child but may hold others. The two set icons below are
        // compared as whole sets, so a surplus piece fails there just as a missing one does.
        if (id == 9 || id == 10 || id == 21 || id == 63) { EXPECT_TRUE(kids.count("gtxt")) << id; }
        if (id == 55) { EXPECT_EQ(kids, (std::set<std::string>{"b1", "b2", "b3"})); }
        if (id == 58) { EXPECT_EQ(kids, (std::set<std::string>{"b1", "b2", "b3", "b4"})); }
    }
    // Each item is one thing wherever it shows: its icon in the bar and its frame of the item picture
    // (the fly-in, the drag, the examined item) name the same drawing, and the pieces a set icon
    // shows are the set's own items, in the order their rules place them.
    const rt::ClipDef& picture = art.def(art.child("Ads", "called", 4)->className);
    // Item n is shown by frame n of the item picture. A frame without a look gives an empty
    // string, so the prefix check below fails with the item's number instead of the test reading
    // through a null pointer.
    auto pictureOf = [&](int id) { return picture.lookAt(id) ? picture.lookAt(id)->picture : ""; };
    std::set<std::string> drawings;
    for (int id = 1; id <= 67; ++id) {
        const std::string big = pictureOf(id);
        ASSERT_EQ(big.rfind("items/", 0), 0u) << "item " << id << " picture '" << big << "'";
        drawings.insert(big);
        const rt::Look* icon = art.def(art.child(strip, "md" + std::to_string(id), 1)->className).lookAt(1);
        ASSERT_NE(icon, nullptr) << id;
        // substr(6) cuts off "items/", which the check above has proved to be there. A picture
        // "items/a" must therefore have the icon "items/icon/a", and its piece on a set icon,
        // checked further down, must be "items/set/a".
        EXPECT_EQ(icon->picture, "items/icon/" + big.substr(6)) << "icon of item " << id;
    }
    // The set keeps one entry per name, so 67 entries for 67 items means that no two share a
    // drawing.
    EXPECT_EQ(drawings.size(), 67u) << "two items share a drawing";
    for (const auto& r : inventory::itemRules()) {
        if (!r.setIcon) continue;
        const rt::ChildDef* piece =
            art.child(art.child(strip, "md" + std::to_string(r.setIcon), 1)->className, r.iconPiece, 1);
        ASSERT_NE(piece, nullptr) << r.iconPiece;
        EXPECT_EQ(piece->look.picture, "items/set/" + pictureOf(r.item).substr(6))
            << r.iconPiece << " of set icon " << r.setIcon << " for item " << r.item;
    }
    // A slot for every position the held list can reach: one per item that can be held at once.
    for (int k = 0; k < 62; ++k) EXPECT_NE(art.child(strip, "nn" + std::to_string(k), 1), nullptr) << k;
    EXPECT_NE(art.child(art.child("Ads", "panel", 4)->className, "btn", 1), nullptr);
}

}  // namespace

namespace {

// Every room rule's target: the class at that place, its drop zone on the tested frame, and the
// frames, labels and children its effect names.
TEST(ArtConsistency, ItemRuleTargets) {
    Art art;
    for (const auto& r : inventory::itemRules()) {
        SCOPED_TRACE("rule " + std::to_string(r.num));
        const rt::ChildDef* target;
        if (r.onPanel()) {
            // The active clip of the rule's page, a child of the panel on that frame.
            EXPECT_STREQ(r.container, "panel");
            // For a panel rule `hotspot` is not a place in a room but the page, and the page
            // number is also the frame of the panel on which its active clip must lie.
            target = art.child("ExaminePanel", inventory::Panel::activeClipOf(r.hotspot), r.hotspot);
            if (r.setIcon) {
                const rt::ChildDef* icon = art.child(art.child("InventoryBar", "content", 1)->className,
                                                     "md" + std::to_string(r.setIcon), 1);
                ASSERT_NE(icon, nullptr);
                EXPECT_NE(art.child(icon->className, r.iconPiece, 1), nullptr) << r.iconPiece;
            }
        } else {
            const rooms::RoomDef* room = nullptr;
            // The rule's container is compared as text, since both sides are C strings and ==
            // would compare their addresses. The view is then checked as well, because rule and
            // room table each keep a copy of it.
            for (const auto& d : rooms::roomTable())
                if (std::string(d.container) == r.container) room = &d;
            ASSERT_NE(room, nullptr);
            EXPECT_STREQ(room->view, r.view);
            // Hotspot 0 stands for the room itself, whose target "box" lies on frame 1. For any
            // other number the target is the "box" inside the hotspot's clip, on frame 2 where the
            // close-up is open.
            if (r.hotspot == 0) {
                target = art.child(room->roomClass, "box", 1);
            } else {
                const rt::ChildDef* spot = art.child(room->roomClass, "m" + std::to_string(r.hotspot), 1);
                ASSERT_NE(spot, nullptr);
                target = art.child(spot->className, "box", 2);
            }
        }
        ASSERT_NE(target, nullptr) << "no target";
        EXPECT_EQ(target->className, r.targetClass);
        const rt::ClipDef& def = art.def(target->className);
        // A rule gives its frame either by label or by number, and the label wins when both are
        // there. The check for at least 1 comes before the zone lookup, so that a label the clip
        // lacks is reported as such.
        int frame = r.label ? def.frameOf(r.label) : r.frame;
        ASSERT_GE(frame, 1) << "no label " << (r.label ? r.label : "");
        EXPECT_NE(art.child(def.className, r.zone, frame), nullptr) << r.zone << " on frame " << frame;
        // PlayFrom and Show act on the target clip itself, so their label or frame must exist in
        // it. The other kinds act on a child of the target, which must exist by name.
        auto effectHolds = [&](const inventory::Effect& e) {
            using K = inventory::Effect::Kind;
            if (e.kind == K::PlayFrom || e.kind == K::Show) {
                if (e.label) EXPECT_GE(def.frameOf(e.label), 1) << e.label;
                else EXPECT_LE(e.frame, def.frames);
            } else {
                bool found = false;
                // Searched over the children of all frames, since the effect names no frame for
                // its child. One name can be placed more than once, so for ChildShows each child
                // of that name must have enough frames.
                for (const auto& c : def.children)
                    if (c.name == e.child) {
                        found = true;
                        if (e.kind == K::ChildShows) { EXPECT_GE(art.def(c.className).frames, e.frame); }
                    }
                EXPECT_TRUE(found) << e.child;
            }
        };
        effectHolds(r.effect);
        // A set piece reads on its set icon as it does on the page: the page's caption or its last
        // word ("coin 3" shows as "3").
        if (r.setIcon && r.effect.kind == inventory::Effect::Kind::ChildVisible) {
            const rt::ChildDef* onPage = art.child(def.className, r.effect.child, 1);
            const std::string icon = art.child(art.child("InventoryBar", "content", 1)->className,
                                               "md" + std::to_string(r.setIcon), 1)->className;
            const rt::ChildDef* onIcon = art.child(icon, r.iconPiece, 1);
            // The captions are compared only when both pieces lie on frame 1 of their clips. A
            // page that places its piece on a later frame only is passed over here.
            if (onPage && onIcon) {
                const std::string page = onPage->look.caption;
                // For "coin 3" the last space is at index 4, so substr(5) leaves "3". Without a
                // space rfind gives npos, npos + 1 wraps round to 0, and the whole caption is
                // compared.
                EXPECT_EQ(onIcon->look.caption, page.substr(page.rfind(' ') + 1))
                    << r.iconPiece << " of " << icon << " against " << r.effect.child << " '" << page << "'";
            }
        }
        EXPECT_NE(state::MyVar::flag(r.sets), nullptr) << r.sets;
        for (const char* f : r.needs) EXPECT_NE(state::MyVar::flag(f), nullptr) << f;
        if (r.completion) {
            // The completion's effect plays on the same target as the rule's own, so the same
            // check serves for both. Its `sets` may be null, while the flags in `all` must each
            // exist.
            effectHolds(r.completion->then);
            if (r.completion->sets) { EXPECT_NE(state::MyVar::flag(r.completion->sets), nullptr); }
            for (const char* f : r.completion->all) EXPECT_NE(state::MyVar::flag(f), nullptr) << f;
        }
    }
}

}  // namespace


namespace {

std::string captionAt(Art& art, const std::string& cls, int frame) {
    // A frame without a look reads as an empty caption, so the comparisons below fail with a
    // message and numbersIn finds no numbers.
    const rt::Look* l = art.def(cls).lookAt(frame);
    return l ? l->caption : "";
}

// The numbers a caption shows, in order ("TV screen: 4 - 6 - 5" -> 4, 6, 5).
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> n;
    // The iterator keeps a pointer to the regex, so the regex must be a named object that outlives
    // the loop. A run of digits counts as one number: "12" gives 12, not 1 and 2.
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        n.push_back(std::stoi(it->str()));
    return n;
}

void expectFlag(const char* name) { EXPECT_NE(state::MyVar::flag(name), nullptr) << name; }

void expectPickups(Art& art, const std::string& cls, int frame, const std::vector<puzzles::parts::Pickup>& pickups) {
    for (const auto& p : pickups) {
        EXPECT_NE(art.child(cls, p.child, frame), nullptr) << p.child << " on frame " << frame;
        expectFlag(p.taken);
    }
}

// The hotspot whose close-up holds `cls`.
const rooms::HotspotDef* hotspotOf(const std::string& view, int num) {
    // Finds the hotspot by the room's view label and its number, not by the close-up's class,
    // which the callers compare themselves. The result is null when there is no such room or
    // number, so it must be asserted before use.
    for (const auto& room : rooms::roomTable())
        if (view == room.view)
            for (const auto& h : room.hotspots)
                if (h.num == num) return &h;
    return nullptr;
}

TEST(ArtConsistency, DialLocksShowTheirDialsPositions) {
    Art art;
    for (const auto& l : puzzles::dialLocks()) {
        SCOPED_TRACE(l.cls);
        const rooms::HotspotDef* h = hotspotOf(l.view, l.hotspot);
        ASSERT_NE(h, nullptr);
        EXPECT_STREQ(h->closeup, l.cls);
        const rt::ClipDef& d = art.def(l.cls);
        EXPECT_GE(d.frames, l.opened);
        EXPECT_EQ(d.labels.count(l.opened) ? d.labels.at(l.opened) : "", "a3");
        EXPECT_EQ(l.lock, 3);
        // The opening runs forward through these frames, so they must rise in this order: 3 for
        // the lock, then the release, then the opened frame.
        EXPECT_LT(l.lock, l.release);
        EXPECT_LT(l.release, l.opened);
        EXPECT_NE(art.child(l.cls, "cc", 1), nullptr);
        EXPECT_NE(art.child(l.cls, "Down_btn", 2), nullptr);
        for (int k = 0; k < 3; ++k) {
            const rt::ChildDef* dial = art.child(l.cls, "d" + std::to_string(k + 1), 2);
            ASSERT_NE(dial, nullptr) << "dial " << k + 1;
            EXPECT_EQ(dial->className, puzzles::kDialClass);
            // A dial shows number n on frame n, so a code number beyond the last frame could never
            // be set: a code with an 8 in it needs a dial of at least 8 frames.
            EXPECT_GE(art.def(dial->className).frames, l.code[k]);
            EXPECT_EQ(art.child(l.cls, "d" + std::to_string(k + 1), l.opened), nullptr) << "dials gone once open";
        }
        for (const char* f : l.needs) expectFlag(f);
        expectFlag(l.solved);
        expectPickups(art, l.cls, l.opened, l.pickups);
    }
    // A dial's caption is the number its frame stands for.
    const rt::ClipDef& dial = art.def(puzzles::kDialClass);
    // The captions start at 1 with the frames, so a dial has no 0 and no code for these locks can
    // contain one.
    for (int f = 1; f <= dial.frames; ++f) EXPECT_EQ(captionAt(art, dial.className, f), std::to_string(f));
}

TEST(ArtConsistency, ExitKeypadAndDoor) {
    Art art;
    using puzzles::Ending;
    using puzzles::ExitKeypad;
    const rt::ChildDef* door = art.child("Symbol11_530", "m4", 1);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->className, Ending::kDoor);
    EXPECT_EQ(art.def(Ending::kDoor).frames, Ending::kOpen);
    EXPECT_TRUE(art.holdsClass(Ending::kDoor, ExitKeypad::kClass, 2));
    // The keypad has to be gone when the door starts to open, otherwise its keys would still lie
    // over the moving door.
    EXPECT_FALSE(art.holdsClass(Ending::kDoor, ExitKeypad::kClass, Ending::kOpening));
    EXPECT_GE(art.def(ExitKeypad::kClass).frames, ExitKeypad::kHandOver);
    for (int k = 0; k <= 9; ++k) {
        const rt::ChildDef* key = art.child(ExitKeypad::kClass, "m" + std::to_string(k), 1);
        ASSERT_NE(key, nullptr) << k;
        EXPECT_EQ(art.def(key->className).frames, 2);
        // The whole list is compared, so the key's own number must be the only one in its caption,
        // at rest on frame 1 and pressed on frame 2. The inequality below then needs some other
        // difference in the words.
        EXPECT_EQ(numbersIn(captionAt(art, key->className, 1)), std::vector<int>{k});
        EXPECT_EQ(numbersIn(captionAt(art, key->className, 2)), std::vector<int>{k});
        EXPECT_NE(captionAt(art, key->className, 1), captionAt(art, key->className, 2)) << "a pressed key looks pressed";
    }
    EXPECT_NE(art.child(ExitKeypad::kClass, "ok_but", 1), nullptr);
    expectFlag(ExitKeypad::kNeeds);
    expectFlag(Ending::kOpened);
    EXPECT_EQ(art.def("Ads").frameOf(Ending::kEndScreen), 12);
    // The entry is compared as the names of the pressed keys joined together, so this text depends
    // on the keys being called m0 to m9 as well as on the code 8 1 4 7 2 0 9.
    EXPECT_EQ(ExitKeypad::expectedText(), "m8m1m4m7m2m0m9");
}

TEST(ArtConsistency, FloodBoardCellsCarryTheirColoursSymbols) {
    Art art;
    using puzzles::FloodBoard;
    const rooms::HotspotDef* h = hotspotOf("f3", 6);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->closeup, FloodBoard::kHolder);
    const rt::ClipDef& holder = art.def(FloodBoard::kHolder);
    EXPECT_EQ(holder.frames, FloodBoard::kHolderOpened);
    EXPECT_EQ(holder.labels.count(FloodBoard::kHolderOpened) ? holder.labels.at(FloodBoard::kHolderOpened) : "", "a3");
    EXPECT_NE(art.child(FloodBoard::kHolder, "cc", 1), nullptr);
    EXPECT_NE(art.child(FloodBoard::kHolder, "Down_btn", 2), nullptr);
    const rt::ChildDef* board = art.child(FloodBoard::kHolder, "board", 2);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->className, FloodBoard::kBoard);
    // The board must be gone from the frame where the opening begins, so that no cell can be
    // tapped while the holder opens.
    EXPECT_EQ(art.child(FloodBoard::kHolder, "board", FloodBoard::kHolderLock), nullptr);
    expectPickups(art, FloodBoard::kHolder, FloodBoard::kHolderOpened, FloodBoard::kPickups);

    EXPECT_EQ(art.def(FloodBoard::kBoard).frames, 2);
    // The tap targets lie in a clip of their own, f1, and carry the same names as the cells. Cell
    // and target belong together by number, so m5 of one must lie where m5 of the other does.
    const rt::ChildDef* taps = art.child(FloodBoard::kBoard, "f1", 1);
    ASSERT_NE(taps, nullptr);
    std::string cellClass;
    for (int n = 1; n <= FloodBoard::kCells; ++n) {
        const rt::ChildDef* cell = art.child(FloodBoard::kBoard, "m" + std::to_string(n), 1);
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_EQ(art.child(FloodBoard::kBoard, "m" + std::to_string(n), 2), nullptr) << "frame 2 is empty";
        // The first cell sets the class and the others must share it. That is why the frames,
        // probes and captions below are checked once and hold for the whole board.
        if (cellClass.empty()) cellClass = cell->className;
        EXPECT_EQ(cell->className, cellClass);
        // The tap target lies over its cell.
        const rt::ChildDef* tap = art.child(taps->className, "m" + std::to_string(n), 1);
        ASSERT_NE(tap, nullptr) << n;
        EXPECT_EQ(tap->x, cell->x);
        EXPECT_EQ(tap->y, cell->y);
    }
    EXPECT_EQ(art.child(FloodBoard::kBoard, "m" + std::to_string(FloodBoard::kCells + 1), 1), nullptr);
    EXPECT_EQ(art.def(cellClass).frames, 5);
    for (int k = 1; k <= FloodBoard::kProbes; ++k) EXPECT_NE(art.child(cellClass, "s" + std::to_string(k), 1), nullptr) << k;
    EXPECT_NE(art.child(cellClass, "ss", 1), nullptr);
    for (int k = 1; k <= FloodBoard::kMoves; ++k) {
        const rt::ChildDef* t = art.child(FloodBoard::kBoard, "t" + std::to_string(k), 1);
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(art.def(t->className).frames, 2);
    }
    EXPECT_NE(art.child(FloodBoard::kBoard, "reset", 1), nullptr);
    // Every colour has a symbol of its own, and the goal on the chain's tag names the goal colour's.
    std::set<std::string> symbols;
    for (int c = 1; c <= 5; ++c) {
        const std::string s = captionAt(art, cellClass, c);
        EXPECT_FALSE(s.empty()) << "colour " << c;
        symbols.insert(s);
    }
    // Five colours give five entries only if no two captions are alike. Two equal ones would leave
    // a player who goes by the symbols unable to tell those colours apart.
    EXPECT_EQ(symbols.size(), 5u);
    // The tag's caption is searched for "colour " followed by exactly what a cell of the goal
    // colour shows. The words around it are free, but a new goal colour or a new symbol needs a
    // new tag.
    EXPECT_NE(captionAt(art, "Symbol239_191", 1).find("colour " + captionAt(art, cellClass, FloodBoard::kGoalColour)),
              std::string::npos);
    expectFlag(FloodBoard::kNeeds);
    expectFlag(FloodBoard::kSolved);
}

TEST(ArtConsistency, LampPanelAndWheelBox) {
    Art art;
    using puzzles::LampPanel;
    using puzzles::WheelBox;
    const rooms::HotspotDef* panel = hotspotOf("main", 10);
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->closeup, LampPanel::kClass);
    const rt::ClipDef& p = art.def(LampPanel::kClass);
    EXPECT_EQ(p.frames, LampPanel::kOpened);
    EXPECT_EQ(p.labels.count(LampPanel::kOpened) ? p.labels.at(LampPanel::kOpened) : "", "a3");
    EXPECT_NE(art.child(LampPanel::kClass, "cc", 1), nullptr);
    EXPECT_NE(art.child(LampPanel::kClass, "Down_btn", 2), nullptr);
    for (int n = 1; n <= LampPanel::kButtons; ++n) {
        const rt::ChildDef* b = art.child(LampPanel::kClass, "d" + std::to_string(n), 2);
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(art.def(b->className).frames, 2);
    }
    // Goes through the wiring and not through the buttons, because only some of them light a lamp.
    // Each wired lamp needs its two frames, 1 for dark and 2 for lit.
    for (const auto& w : LampPanel::kWiring) {
        const rt::ChildDef* lamp = art.child(LampPanel::kClass, w.lamp, 2);
        ASSERT_NE(lamp, nullptr) << w.lamp;
        EXPECT_EQ(art.def(lamp->className).frames, 2);
    }
    for (const char* f : LampPanel::kNeeds) expectFlag(f);
    expectPickups(art, LampPanel::kClass, LampPanel::kOpened, LampPanel::kPickups);

    const rooms::HotspotDef* box = hotspotOf("main", 13);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->closeup, WheelBox::kBox);
    const rt::ClipDef& b = art.def(WheelBox::kBox);
    EXPECT_EQ(b.frames, WheelBox::kOpened);
    EXPECT_EQ(b.labels.count(WheelBox::kOpened) ? b.labels.at(WheelBox::kOpened) : "", "a3");
    EXPECT_NE(art.child(WheelBox::kBox, "cc", 1), nullptr);
    // The drop zone and the mount must both lie on the open-lid frame, since the wheel is dragged
    // onto "hit" there and then turns as "mm".
    EXPECT_NE(art.child(WheelBox::kBox, "hit", WheelBox::kOpenLid), nullptr);
    const rt::ChildDef* mount = art.child(WheelBox::kBox, "mm", WheelBox::kOpenLid);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->className, WheelBox::kMount);
    // A turn plays the mount through to its last frame, so the clip must end exactly at kTurned.
    // The input lock has to come before the release within that run.
    EXPECT_EQ(art.def(WheelBox::kMount).frames, WheelBox::kTurned);
    EXPECT_LT(WheelBox::kTurnLock, WheelBox::kTurnRelease);
    for (const char* f : {WheelBox::kLidOpen, WheelBox::kMounted, WheelBox::kNeeds, WheelBox::kSolved}) expectFlag(f);
    expectPickups(art, WheelBox::kBox, WheelBox::kOpened, WheelBox::kPickups);
}

// A player who reads only the captions finds every code where the game gives it away.
TEST(ArtConsistency, CluesShowTheCodesTheyGiveAway) {
    Art art;
    // A class that is no dial lock gives an empty list. That differs from any caption with numbers
    // in it, so a renamed lock fails the comparison.
    auto code = [](const char* cls) {
        for (const auto& l : puzzles::dialLocks())
            if (std::string(cls) == l.cls) return std::vector<int>(l.code.begin(), l.code.end());
        return std::vector<int>{};
    };
    // The television, switched on by the working remote: the chest of "f2" m5.
    EXPECT_EQ(numbersIn(captionAt(art, "k87Symbol11_402", 40)), code("jh67Symbol5_439"));
    // The mobile phone's screen: the chest of "f1" m10.
    EXPECT_EQ(numbersIn(captionAt(art, "Symbol4copy4_213", 152)), code("k87Symbol14_407"));
    // The three clue covers of the smiley page, uncovered: the candle safe, one number each.
    std::vector<int> candle;
    // The order of this list is the order of the code. Only the last number of each cover's last
    // frame counts, so a caption may hold other numbers before it.
    for (const char* c : {"okhy12wSymbol41copy_181", "okhy12wSymbol41copy3_179", "okhy12wSymbol41copy4_177"}) {
        auto n = numbersIn(captionAt(art, c, art.def(c).frames));
        ASSERT_FALSE(n.empty()) << c;
        candle.push_back(n.back());
    }
    EXPECT_EQ(candle, code("_098Symbol10_557"));
    // The lit candle on its page: the cabinet of "f1" m8, which needs it lit.
    EXPECT_EQ(numbersIn(captionAt(art, "okhy12wSymbol36_158", 59)), code("k87Symbol8_392"));
    // The clue read through the lens: the chest of "f2" m8, which needs it read.
    EXPECT_EQ(numbersIn(captionAt(art, "okhy12wSymbol42_183", 3)), code("jh67Symbol2_430"));
    // The colour set complete: the exit keypad's order.
    EXPECT_EQ(numbersIn(captionAt(art, "okhy12wSymbol46_196", 2)),
              std::vector<int>(puzzles::ExitKeypad::kCode.begin(), puzzles::ExitKeypad::kCode.end()));
    // The three notes tell which button lights which lamp, as the panel is wired: left, middle and
    // right are the lamps' places in the panel.
    std::vector<std::pair<float, std::string>> lamps;
    for (const char* m : {"m1", "m2", "m3"}) lamps.push_back({art.child(puzzles::LampPanel::kClass, m, 2)->x, m});
    // Pairs sort by their first member, so the lamps come out by x from left to right. The places
    // are taken from the art this way, and lamps moved in the drawing change what the notes have
    // to say.
    std::sort(lamps.begin(), lamps.end());
    const std::map<std::string, std::string> place = {{"left", lamps[0].second}, {"middle", lamps[1].second},
                                                      {"right", lamps[2].second}};
    std::set<std::string> told;
    for (const char* note : {"jh67Symbol7_444", "__oSymbol11_500", "_098Symbol19_572"}) {
        std::smatch m;
        // The match keeps iterators into the searched string, so the caption must stay in a named
        // variable while m is read.
        const std::string text = captionAt(art, note, 2);
        ASSERT_TRUE(std::regex_search(text, m, std::regex("button ([0-9]) lights the (left|middle|right) lamp"))) << note;
        const std::string button = "d" + m[1].str();
        bool wired = false;
        // For "button 1 lights the right lamp" the button is d1 and the place gives the rightmost
        // lamp, which must be the one wired to d1. A button without a wiring entry leaves `wired`
        // false and fails.
        for (const auto& w : puzzles::LampPanel::kWiring)
            if (button == w.button) wired = place.at(m[2].str()) == w.lamp;
        EXPECT_TRUE(wired) << note << ": " << text;
        told.insert(button);
    }
    // Three notes could each be right and still repeat one button. Three different buttons are
    // needed for the notes to tell the whole wiring.
    EXPECT_EQ(told.size(), 3u);
}

}  // namespace
