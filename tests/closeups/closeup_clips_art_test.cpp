// Everything the close-up clip tables address exists in the art: classes, frames, labels, the
// children on the frames where the templates look for them, and the flags; and every close-up of the
// rooms is driven once: by a template here, by a lock or puzzle, or it rests.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "closeups/closeup_clips.h"
#include "inventory/item_rules.h"
#include "puzzles/code_locks.h"
#include "puzzles/exit_keypad.h"
#include "puzzles/flood_board.h"
#include "puzzles/lamp_panel.h"
#include "puzzles/wheel_box.h"
#include "rooms/room_table.h"
#include "runtime/clip_library.h"
#include "state/my_var.h"

namespace {

using namespace closeups;

struct Art {
    rt::ClipLibrary lib;
    Art() { lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art"); }
    const rt::ClipDef* def(const std::string& cls) { return lib.find(cls); }
    bool childOn(const rt::ClipDef& d, const std::string& name, int frame) {
        for (const auto& c : d.children)
            if (c.name == name && c.spans(frame)) return true;
        return false;
    }
    std::string labelAt(const rt::ClipDef& d, int frame) {
        auto it = d.labels.find(frame);
        return it == d.labels.end() ? "" : it->second;
    }
};

void expectFlag(const char* name) {
    ASSERT_NE(name, nullptr);
    EXPECT_NE(MyVar::flag(name), nullptr) << name;
}

void expectItem(Art& art, const rt::ClipDef& d, const Item& item, int frame) {
    if (!item.child) return;
    EXPECT_TRUE(art.childOn(d, item.child, frame)) << item.child << " on frame " << frame;
    expectFlag(item.taken);
    EXPECT_GE(item.id, 1);
    EXPECT_LE(item.id, 67);
}

// A step's frames run forward inside the clip; its trigger is on its waiting frame.
void expectStep(Art& art, const rt::ClipDef& d, const Step& s) {
    expectFlag(s.flag);
    EXPECT_GE(s.wait, 1);
    EXPECT_GT(s.end, s.wait);
    EXPECT_LE(s.end, d.frames);
    if (s.lock) {
        EXPECT_GT(s.lock, s.wait);
        EXPECT_GT(s.release, s.lock);
        EXPECT_LT(s.release, s.end) << "the lock is freed before the step ends";
    }
    EXPECT_TRUE(art.childOn(d, s.by == By::Press ? "cc" : "hit", s.wait)) << "trigger on frame " << s.wait;
}

TEST(CloseupClipsArt, EveryTableRowMatchesItsClip) {
    Art art;
    for (const auto& p : pickupClips()) {
        SCOPED_TRACE(p.cls);
        const rt::ClipDef* d = art.def(p.cls);
        ASSERT_NE(d, nullptr);
        expectItem(art, *d, p.item, 1);
    }
    for (const auto& o : openerClips()) {
        SCOPED_TRACE(o.cls);
        const rt::ClipDef* d = art.def(o.cls);
        ASSERT_NE(d, nullptr);
        expectStep(art, *d, {1, o.open, By::Press, 2, o.release, o.opened});
        EXPECT_EQ(o.release, o.opened - 1);
        EXPECT_EQ(art.labelAt(*d, o.opened), "a3");
        expectItem(art, *d, o.item, o.opened);
    }
    for (const auto& t : targetClips()) {
        SCOPED_TRACE(t.cls);
        const rt::ClipDef* d = art.def(t.cls);
        ASSERT_NE(d, nullptr);
        expectStep(art, *d, {1, t.hit, By::Rule, 2, t.release, t.opened});
        EXPECT_EQ(t.release, t.opened - 1);
        EXPECT_EQ(art.labelAt(*d, t.opened), "a3");
        expectItem(art, *d, t.reward, t.opened);
        if (t.variant == Variant::ThenA5) {
            EXPECT_GT(d->frameOf("a5"), t.opened);
        }
        if (t.variant == Variant::Counted) {
            EXPECT_EQ(t.reward.id, 9);
        }
        if (t.variant == Variant::Closing) {
            EXPECT_EQ(t.reward.child, nullptr);
        }
        for (const auto& m : t.marks) {
            EXPECT_TRUE(art.childOn(*d, m.child, 1)) << m.child;
            expectFlag(m.flag);
        }
    }
    for (const auto& c : chainedClips()) {
        SCOPED_TRACE(c.cls);
        const rt::ClipDef* d = art.def(c.cls);
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(c.steps.empty());
        EXPECT_EQ(c.steps.front().wait, 1);
        for (size_t k = 0; k < c.steps.size(); ++k) {
            expectStep(art, *d, c.steps[k]);
            if (k + 1 < c.steps.size()) {
                EXPECT_EQ(c.steps[k].end, c.steps[k + 1].wait);
            }
        }
        expectItem(art, *d, c.item, c.steps.back().end);
        std::string last = art.labelAt(*d, c.steps.back().end);
        EXPECT_TRUE(last == "a3" || last == "a5") << last;
    }
    for (const auto& m : seenMarkers()) {
        SCOPED_TRACE(m.cls);
        expectFlag(m.flag);
        EXPECT_LE(m.setAt, m.stopAt);
        const rt::ClipDef* d = art.def(m.cls);
        ASSERT_NE(d, nullptr) << "no art";
        EXPECT_GE(d->frames, m.stopAt);
    }
}

TEST(CloseupClipsArt, EveryCloseUpIsDrivenOnceOrRests) {
    std::map<std::string, int> driven;
    for (const auto& p : pickupClips()) ++driven[p.cls];
    for (const auto& o : openerClips()) ++driven[o.cls];
    for (const auto& t : targetClips()) ++driven[t.cls];
    for (const auto& c : chainedClips()) ++driven[c.cls];
    for (const auto& m : seenMarkers()) ++driven[m.cls];
    for (const auto& l : puzzles::dialLocks()) ++driven[l.cls];
    for (const char* cls : {puzzles::ExitKeypad::kClass, puzzles::FloodBoard::kHolder, puzzles::LampPanel::kClass,
                            puzzles::WheelBox::kBox})
        ++driven[cls];
    for (const auto& [cls, n] : driven) EXPECT_EQ(n, 1) << cls << " is in more than one table";
    for (const char* cls : restingClasses()) EXPECT_EQ(driven.count(cls), 0u) << cls << " rests and is driven";
    auto handled = [&](const std::string& cls) {
        if (driven.count(cls)) return true;
        for (const char* r : restingClasses())
            if (cls == r) return true;
        return false;
    };
    for (const auto& room : rooms::roomTable())
        for (const auto& h : room.hotspots) EXPECT_TRUE(handled(h.closeup)) << room.view << " m" << h.num << " " << h.closeup;
    EXPECT_TRUE(handled(rooms::kMainRoomTarget));
}

// An item-use rule that sets a step's flag starts the clip where that step's animation begins (or,
// for a step without one, where it ends).
TEST(CloseupClipsArt, RulesStartTheirStepsWhereTheTemplatesTakeTheLock) {
    Art art;
    std::map<std::string, std::map<std::string, Step>> steps;  // class -> flag -> step
    for (const auto& t : targetClips()) steps[t.cls][t.hit] = {1, t.hit, By::Rule, 2, t.release, t.opened};
    for (const auto& c : chainedClips())
        for (const auto& s : c.steps) steps[c.cls][s.flag] = s;
    int checked = 0;
    for (const auto& r : inventory::itemRules()) {
        auto cls = steps.find(r.targetClass);
        if (cls == steps.end()) continue;
        const bool completes = r.completion.has_value();
        const char* flag = completes ? r.completion->sets : r.sets;
        const inventory::Effect& e = completes ? r.completion->then : r.effect;
        SCOPED_TRACE("rule " + std::to_string(r.num) + " " + flag);
        auto step = cls->second.find(flag);
        ASSERT_NE(step, cls->second.end()) << "no step of " << r.targetClass << " is done by " << flag;
        EXPECT_EQ(step->second.by, By::Rule);
        ASSERT_EQ(e.kind, inventory::Effect::Kind::PlayFrom);
        int from = e.label ? art.def(r.targetClass)->frameOf(e.label) : e.frame;
        EXPECT_EQ(from, step->second.lock ? step->second.lock : step->second.end);
        // The rule tests the state where the step waits.
        int state = r.label ? art.def(r.targetClass)->frameOf(r.label) : r.frame;
        EXPECT_EQ(state, step->second.wait);
        ++checked;
    }
    EXPECT_EQ(checked, 26) << "every room rule but the wheel's";
}

// The wheel's rule mounts it on the open box's mount, where the wheel box waits for it.
TEST(CloseupClipsArt, TheWheelRuleMountsTheWheelOnTheOpenBox) {
    using puzzles::WheelBox;
    int found = 0;
    for (const auto& r : inventory::itemRules()) {
        if (r.targetClass != std::string(WheelBox::kBox)) continue;
        ++found;
        EXPECT_STREQ(r.sets, WheelBox::kMounted);
        EXPECT_EQ(r.frame, WheelBox::kOpenLid);
        EXPECT_EQ(r.effect.kind, inventory::Effect::Kind::ChildShows);
        EXPECT_STREQ(r.effect.child, "mm");
        EXPECT_EQ(r.effect.frame, WheelBox::kWheel);
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
