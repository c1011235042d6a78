// Everything the room, bar and room-look behaviours address exists in the art: containers, room
// clips, hotspots with their close-ups, the flags of the tables, the bar's icons and slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "closeups/room_looks.h"
#include "inventory/item_rules.h"
#include "inventory/panel.h"
#include "rooms/room_table.h"
#include "runtime/clip_library.h"
#include "state/my_var.h"

namespace {

struct Art {
    rt::ClipLibrary lib;
    Art() { lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art"); }
    const rt::ClipDef& def(const std::string& cls) {
        const rt::ClipDef* d = lib.find(cls);
        if (!d) throw std::runtime_error("no class " + cls);
        return *d;
    }
    // The timeline child of that name on that frame, or null.
    const rt::ChildDef* child(const std::string& cls, const std::string& name, int frame) {
        for (const auto& c : def(cls).children)
            if (c.name == name && c.spans(frame)) return &c;
        return nullptr;
    }
    // Any child of that class on that frame.
    bool holdsClass(const std::string& cls, const std::string& kid, int frame) {
        for (const auto& c : def(cls).children)
            if (c.kind == rt::ChildDef::Kind::Clip && c.className == kid && c.spans(frame)) return true;
        return false;
    }
};

TEST(ArtConsistency, RoomsHotspotsAndCloseups) {
    Art art;
    for (const auto& room : rooms::roomTable()) {
        SCOPED_TRACE(room.container);
        int frame = art.def("Ads").frameOf(room.view);
        const rt::ChildDef* box = art.child("Ads", room.container, frame);
        ASSERT_NE(box, nullptr) << "no container on " << room.view;
        EXPECT_EQ(box->className, "Symbol1_53");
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
            for (const char* flag : h.gate) EXPECT_NE(MyVar::flag(flag), nullptr) << flag;
        }
        EXPECT_EQ(art.child(room.roomClass, "m" + std::to_string(room.hotspots.size() + 1), 1), nullptr);
    }
    for (const auto& p : rooms::kMainPickups) EXPECT_NE(art.child("Symbol2_54", p.child, 1), nullptr) << p.child;
    const rt::ChildDef* target = art.child("Symbol2_54", "box", 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->className, rooms::kMainRoomTarget);
    EXPECT_NE(MyVar::flag(rooms::kMainHighShelfNeeds), nullptr);
}

TEST(ArtConsistency, RoomLooks) {
    Art art;
    for (const auto& look : closeups::twoLooks()) {
        SCOPED_TRACE(look.cls);
        EXPECT_GE(art.def(look.cls).frames, 2);
        EXPECT_NE(MyVar::flag(look.trigger), nullptr);
        for (const auto& it : look.items) {
            EXPECT_NE(art.child(look.cls, it.child, 2), nullptr) << it.child;
            EXPECT_NE(MyVar::flag(it.taken), nullptr) << it.taken;
        }
    }
    for (const auto& look : closeups::itemLooks()) {
        EXPECT_NE(art.child(look.cls, look.item.child, 1), nullptr) << look.cls;
        EXPECT_NE(MyVar::flag(look.item.taken), nullptr) << look.cls;
    }
    EXPECT_EQ(art.def("Symbol153_66").frames, 3);
    EXPECT_NE(art.child("Symbol153_66", "wire", 3), nullptr);
    EXPECT_EQ(art.def("Symbol157copy_133").frames, 13);
    for (const char* d : {"d1", "d2", "d3"}) EXPECT_NE(art.child("Symbol188_532", d, 1), nullptr) << d;
    EXPECT_NE(art.child("Symbol188_532", "lighter", 2), nullptr);
}

TEST(ArtConsistency, InventoryBarAndItems) {
    Art art;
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
        if (id == 9 || id == 10 || id == 21 || id == 63) { EXPECT_TRUE(kids.count("gtxt")) << id; }
        if (id == 55) { EXPECT_EQ(kids, (std::set<std::string>{"b1", "b2", "b3"})); }
        if (id == 58) { EXPECT_EQ(kids, (std::set<std::string>{"b1", "b2", "b3", "b4"})); }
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
            target = art.child("ExaminePanel", inventory::Panel::activeClipOf(r.hotspot), r.hotspot);
            if (r.setIcon) {
                const rt::ChildDef* icon = art.child(art.child("InventoryBar", "content", 1)->className,
                                                     "md" + std::to_string(r.setIcon), 1);
                ASSERT_NE(icon, nullptr);
                EXPECT_NE(art.child(icon->className, r.iconPiece, 1), nullptr) << r.iconPiece;
            }
        } else {
            const rooms::RoomDef* room = nullptr;
            for (const auto& d : rooms::roomTable())
                if (std::string(d.container) == r.container) room = &d;
            ASSERT_NE(room, nullptr);
            EXPECT_STREQ(room->view, r.view);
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
        int frame = r.label ? def.frameOf(r.label) : r.frame;
        ASSERT_GE(frame, 1) << "no label " << (r.label ? r.label : "");
        EXPECT_NE(art.child(def.className, r.zone, frame), nullptr) << r.zone << " on frame " << frame;
        auto effectHolds = [&](const inventory::Effect& e) {
            using K = inventory::Effect::Kind;
            if (e.kind == K::PlayFrom || e.kind == K::Show) {
                if (e.label) EXPECT_GE(def.frameOf(e.label), 1) << e.label;
                else EXPECT_LE(e.frame, def.frames);
            } else {
                bool found = false;
                for (const auto& c : def.children)
                    if (c.name == e.child) {
                        found = true;
                        if (e.kind == K::ChildShows) { EXPECT_GE(art.def(c.className).frames, e.frame); }
                    }
                EXPECT_TRUE(found) << e.child;
            }
        };
        effectHolds(r.effect);
        EXPECT_NE(MyVar::flag(r.sets), nullptr) << r.sets;
        for (const char* f : r.needs) EXPECT_NE(MyVar::flag(f), nullptr) << f;
        if (r.completion) {
            effectHolds(r.completion->then);
            if (r.completion->sets) { EXPECT_NE(MyVar::flag(r.completion->sets), nullptr); }
            for (const char* f : r.completion->all) EXPECT_NE(MyVar::flag(f), nullptr) << f;
        }
    }
}

}  // namespace
