// Everything the close-up clip tables address exists in the art: classes, frames, labels, the
// children on the frames where the templates look for them, and the flags; and every close-up of the
// rooms is driven once: by a template here, by a lock or puzzle, or it rests.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "closeups/closeup_clips.h"
#include "inventory/item_rules.h"
#include "inventory/panel.h"
#include "puzzles/page_puzzles.h"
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

// Each test that needs the art builds one of these, so it reads the art directory afresh. A class
// the art lacks comes back from def() as null instead of throwing, and the tests assert on that so
// the failure carries the table row's trace.
struct Art {
    rt::ClipLibrary lib;
    Art() { lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art"); }
    const rt::ClipDef* def(const std::string& cls) { return lib.find(cls); }
    // One name can belong to several children with different frame spans, so a child with the
    // right name on the wrong frames does not end the search.
    bool childOn(const rt::ClipDef& d, const std::string& name, int frame) {
        for (const auto& c : d.children)
            if (c.name == name && c.spans(frame)) return true;
        return false;
    }
    // Only a label set on exactly this frame counts. A frame further along in a labelled stretch
    // gives an empty string, so comparing with "a3" also proves that the label starts there.
    std::string labelAt(const rt::ClipDef& d, int frame) {
        auto it = d.labels.find(frame);
        return it == d.labels.end() ? "" : it->second;
    }
};

// A null name has to stop here, before it is looked up and printed. The assertion leaves only this
// helper, so the caller goes on with its other checks.
void expectFlag(const char* name) {
    ASSERT_NE(name, nullptr);
    EXPECT_NE(state::MyVar::flag(name), nullptr) << name;
}

// A row with no child has no item to give and passes unchecked. Item ids run from 1 to 67, while
// removes may also be 0.
void expectItem(Art& art, const rt::ClipDef& d, const Item& item, int frame) {
    if (!item.child) return;
    EXPECT_TRUE(art.childOn(d, item.child, frame)) << item.child << " on frame " << frame;
    expectFlag(item.taken);
    EXPECT_GE(item.id, 1);
    EXPECT_LE(item.id, 67);
    EXPECT_GE(item.removes, 0);
    EXPECT_LE(item.removes, 67);
}

// A step's frames run forward inside the clip; its trigger is on its waiting frame.
void expectStep(Art& art, const rt::ClipDef& d, const Step& s) {
    expectFlag(s.flag);
    EXPECT_GE(s.wait, 1);
    EXPECT_GT(s.end, s.wait);
    EXPECT_LE(s.end, d.frames);
    // A lock of 0 marks a step that changes frame without holding the input. Otherwise the order
    // is wait, lock, release, end: the gum box waits on 1, locks on 2, releases on 47 and ends on
    // 48. A release at or past the end would fail here.
    if (s.lock) {
        EXPECT_GT(s.lock, s.wait);
        EXPECT_GT(s.release, s.lock);
        EXPECT_LT(s.release, s.end) << "the lock is freed before the step ends";
    }
    // A pressed step needs its button on the waiting frame. Any other step is done by a dropped
    // item, and its drop zone may go by either of two names.
    if (s.by == By::Press) {
        EXPECT_TRUE(art.childOn(d, s.press, s.wait)) << s.press << " on frame " << s.wait;
    } else {
        EXPECT_TRUE(art.childOn(d, "hit", s.wait) || art.childOn(d, "ss", s.wait)) << "drop zone on frame " << s.wait;
    }
    // A step that takes two pieces carries a second flag here; for the others it is null and must
    // not reach expectFlag.
    if (s.also) expectFlag(s.also);
    // Marks show which pieces are already in place while the step still waits, so they have to
    // exist on the waiting frame.
    for (const auto& m : s.marks) {
        EXPECT_TRUE(art.childOn(d, m.child, s.wait)) << m.child;
        expectFlag(m.flag);
    }
}

// The chained clips of the examine pages: close-up page clips and the page puzzles.
std::vector<ChainedClip> chainedPageClips() {
    // The two tables are joined in a fresh vector so that the tests below hold both kinds of page
    // clip to the same rules.
    std::vector<ChainedClip> all = pageClips();
    for (const auto& c : puzzles::chainedPages()) all.push_back(c);
    return all;
}

// The simple tables are turned into steps, so one set of step checks serves them all. An assertion
// that fails directly in a loop ends the whole test, while one inside the chained lambda ends only
// that clip.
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
        // An opener is a single step that waits on frame 1 and takes the lock on frame 2. The
        // press child is not given, so Step's default is the one looked up.
        expectStep(art, *d, {1, o.open, By::Press, 2, o.release, o.opened});
        // The input comes free on the frame just before the opened one, as with 47 and 48 for the
        // gum box.
        EXPECT_EQ(o.release, o.opened - 1);
        EXPECT_EQ(art.labelAt(*d, o.opened), "a3");
        expectItem(art, *d, o.item, o.opened);
    }
    for (const auto& t : targetClips()) {
        SCOPED_TRACE(t.cls);
        const rt::ClipDef* d = art.def(t.cls);
        ASSERT_NE(d, nullptr);
        // This is the same one-step shape as an opener, but done by an item rule, so a drop zone
        // is looked for instead of a button.
        expectStep(art, *d, {1, t.hit, By::Rule, 2, t.release, t.opened});
        EXPECT_EQ(t.release, t.opened - 1);
        EXPECT_EQ(art.labelAt(*d, t.opened), "a3");
        expectItem(art, *d, t.reward, t.opened);
        // This variant moves on to "a5" once its reward is taken, so that label has to lie beyond
        // the opened frame.
        if (t.variant == Variant::ThenA5) {
            EXPECT_GT(d->frameOf("a5"), t.opened);
        }
        // The count belongs to the batteries, which share item 9, so a counted reward can have no
        // other id.
        if (t.variant == Variant::Counted) {
            EXPECT_EQ(t.reward.id, 9);
        }
        // The close-up shuts by itself at the end of this variant, which leaves no moment to take
        // a reward.
        if (t.variant == Variant::Closing) {
            EXPECT_EQ(t.reward.child, nullptr);
        }
        for (const auto& m : t.marks) {
            EXPECT_TRUE(art.childOn(*d, m.child, 1)) << m.child;
            expectFlag(m.flag);
        }
    }
    // The steps of a chained clip follow on from each other, and its last one ends on the pick-up;
    // a close-up's ends on "a3" or "a5".
    auto chained = [&](const ChainedClip& c, bool closeUp) {
        SCOPED_TRACE(c.cls);
        const rt::ClipDef* d = art.def(c.cls);
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(c.steps.empty());
        // A clip with none of its flags set stands on frame 1, so the first step must wait there.
        EXPECT_EQ(c.steps.front().wait, 1);
        for (size_t k = 0; k < c.steps.size(); ++k) {
            expectStep(art, *d, c.steps[k]);
            // A gap between two steps would leave the clip on a frame where nothing waits. In
            // __oSymbol16_503 the spray step ends on 25, the paper step waits on 25, and that one
            // ends on 55.
            if (k + 1 < c.steps.size()) {
                EXPECT_EQ(c.steps[k].end, c.steps[k + 1].wait);
            }
        }
        expectItem(art, *d, c.item, c.steps.back().end);
        // Page clips leave here, as the closing labels are asked only of close-ups.
        if (!closeUp) return;
        std::string last = art.labelAt(*d, c.steps.back().end);
        EXPECT_TRUE(last == "a3" || last == "a5") << last;
    };
    for (const auto& c : chainedClips()) chained(c, true);
    for (const auto& c : chainedPageClips()) chained(c, false);
    for (const auto& c : puzzles::clueClips()) {
        SCOPED_TRACE(c.cls);
        const rt::ClipDef* d = art.def(c.cls);
        ASSERT_NE(d, nullptr);
        expectFlag(c.flag);
        EXPECT_TRUE(art.childOn(*d, "cc", 1));
        EXPECT_LT(c.lock, c.release);
        EXPECT_LT(c.release, c.stopAt);
        // A clue clip has to stop on its last frame, so frames added to the art without a change
        // to the table show up here.
        EXPECT_EQ(c.stopAt, d->frames);
    }
    for (const auto& m : seenMarkers()) {
        SCOPED_TRACE(m.cls);
        expectFlag(m.flag);
        // If the clip stopped before the frame that sets the flag, the clue would never be
        // recorded as seen.
        EXPECT_LE(m.setAt, m.stopAt);
        const rt::ClipDef* d = art.def(m.cls);
        ASSERT_NE(d, nullptr) << "no art";
        EXPECT_GE(d->frames, m.stopAt);
    }
}

// Each table adds one to the count of every class it drives. A class claimed twice ends up at 2
// and fails, and a hotspot whose class has no entry is a close-up that nobody drives.
TEST(CloseupClipsArt, EveryCloseUpIsDrivenOnce) {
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
    for (const auto& room : rooms::roomTable())
        for (const auto& h : room.hotspots) EXPECT_TRUE(driven.count(h.closeup)) << room.view << " m" << h.num << " " << h.closeup;
    // This target sits in the room itself and not behind a hotspot, so the loop over the rooms
    // does not reach it.
    EXPECT_TRUE(driven.count(rooms::kMainRoomTarget));
}

// An item-use rule that sets a step's flag starts the clip where that step's animation begins (or,
// for a step without one, where it ends).
TEST(CloseupClipsArt, RulesStartTheirStepsWhereTheTemplatesTakeTheLock) {
    Art art;
    std::map<std::string, std::map<std::string, Step>> steps;  // class -> flag -> step
    // Targets are entered as one-step clips, so a rule's flag finds its step in the same way for
    // targets and chained clips.
    for (const auto& t : targetClips()) steps[t.cls][t.hit] = {1, t.hit, By::Rule, 2, t.release, t.opened};
    auto add = [&](const ChainedClip& c) {
        for (const auto& s : c.steps) {
            steps[c.cls][s.flag] = s;
            // A two-piece step is entered under both flags, because a rule may name either piece.
            if (s.also) steps[c.cls][s.also] = s;
        }
    };
    for (const auto& c : chainedClips()) add(c);
    for (const auto& c : chainedPageClips()) add(c);
    // Rules whose targets are driven by code of their own: the wheel mount, the set pages and the
    // lens on the clue page.
    const std::set<int> ownCode = {5, 35, 36, 37, 38, 39, 40, 41, 45};
    // Counts the rules really compared, for the total at the end.
    int checked = 0;
    for (const auto& r : inventory::itemRules()) {
        if (ownCode.count(r.num)) continue;
        SCOPED_TRACE("rule " + std::to_string(r.num));
        auto cls = steps.find(r.targetClass);
        ASSERT_NE(cls, steps.end()) << r.targetClass << " is driven by no step";
        // A rule with a completion finishes its step only when the last piece goes in, so the
        // completion's effect is the one compared. Its flag is used too, unless it sets none, in
        // which case the rule's own flag stands.
        const bool completes = r.completion.has_value();
        const char* flag = completes && r.completion->sets ? r.completion->sets : r.sets;
        const inventory::Effect& e = completes ? r.completion->then : r.effect;
        auto step = cls->second.find(flag);
        ASSERT_NE(step, cls->second.end()) << "no step of " << r.targetClass << " is done by " << flag;
        EXPECT_EQ(step->second.by, By::Rule);
        // An effect names its starting point by label or by frame number; the label wins when
        // there is one.
        int from = e.label ? art.def(r.targetClass)->frameOf(e.label) : e.frame;
        // Show puts the clip straight on a frame without playing, so that frame must already be
        // the step's end.
        if (e.kind == inventory::Effect::Kind::Show) {
            EXPECT_EQ(from, step->second.end) << "a rule that shows a frame shows the step's end";
        } else {
            ASSERT_EQ(e.kind, inventory::Effect::Kind::PlayFrom);
            // Starting past the lock frame would play the animation with the input free. For the
            // simple targets this means frame 2; a step whose lock is 0 is compared with its end.
            EXPECT_EQ(from, step->second.lock ? step->second.lock : step->second.end);
        }
        // The rule tests the state where the step waits.
        int state = r.label ? art.def(r.targetClass)->frameOf(r.label) : r.frame;
        EXPECT_EQ(state, step->second.wait);
        ++checked;
    }
    // The fixed total keeps the loop from passing by skipping rules. Adding a rule means changing
    // this number or the ownCode set.
    EXPECT_EQ(checked, 40) << "every rule but those driven by code of their own";
}

// Every page an item opens is a frame of the panel holding its clips; every page clip stands on
// the page the documents give it.
TEST(CloseupClipsArt, PanelPagesHoldTheirClips) {
    Art art;
    const rt::ClipDef* panel = art.def("ExaminePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frames, 21);
    EXPECT_TRUE(art.childOn(*panel, "btn", 1));
    // Gives the first frame from 2 on where a child of this class stands, or 0 if there is none.
    // Frame 1 is not searched, so a clip found only there counts as being on no page.
    auto pageOf = [&](const std::string& cls) {
        for (const auto& c : panel->children)
            if (c.className == cls)
                for (int f = 2; f <= panel->frames; ++f)
                    if (c.spans(f)) return f;
        return 0;
    };
    for (const auto& row : inventory::pageTable()) {
        SCOPED_TRACE("page " + std::to_string(row.page));
        EXPECT_GE(row.page, 2);
        // Items open pages 2 to 17 only, although the panel has 21 frames.
        EXPECT_LE(row.page, 17);
        for (int id : row.items) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 67);
        }
        for (const char* f : row.noneOf) expectFlag(f);
        if (row.needs) expectFlag(row.needs);
        EXPECT_TRUE(art.childOn(*panel, "title" + std::to_string(row.page), row.page)) << "a title says what it is";
    }
    // The rules' targets are the pages' active clips.
    for (const auto& r : inventory::itemRules()) {
        if (!r.onPanel()) continue;
        SCOPED_TRACE("rule " + std::to_string(r.num));
        // For a rule that works on the panel, the hotspot field holds the page number.
        EXPECT_EQ(pageOf(r.targetClass), r.hotspot);
        EXPECT_TRUE(art.childOn(*panel, inventory::Panel::activeClipOf(r.hotspot), r.hotspot));
    }
    const std::map<std::string, int> pages = {
        {"okhy12wSymbol34_153", 2}, {"okhy12wSymbol37_161", 5}, {"okhy12wSymbol39_166", 7}, {"okhy12wSymbol47_202", 15},
        {"okhy12wSymbol41copy_181", 9}, {"okhy12wSymbol41copy3_179", 9}, {"okhy12wSymbol41copy4_177", 9},
        {"Symbol239_191", 12},
    };
    for (const auto& [cls, page] : pages) EXPECT_EQ(pageOf(cls), page) << cls;
    for (const auto& c : chainedPageClips()) EXPECT_GE(pageOf(c.cls), 2) << c.cls << " is on no page";
    for (const auto& set : inventory::itemSets()) {
        expectFlag(set.given);
        // The flag names are put together from the set's prefix, the piece number and "_hit", so a
        // wrong prefix or too high a piece count shows up as an unknown flag.
        for (int n = 1; n <= set.pieces; ++n) expectFlag((set.piece + std::to_string(n) + "_hit").c_str());
    }
    EXPECT_NE(art.def("Symbol4copy4_213"), nullptr) << "the mobile phone's screen";
}

// The wheel's rule mounts it on the open box's mount, where the wheel box waits for it.
TEST(CloseupClipsArt, TheWheelRuleMountsTheWheelOnTheOpenBox) {
    using puzzles::WheelBox;
    int found = 0;
    for (const auto& r : inventory::itemRules()) {
        // Making one side a std::string compares the text of the names and not their addresses.
        if (r.targetClass != std::string(WheelBox::kBox)) continue;
        ++found;
        EXPECT_STREQ(r.sets, WheelBox::kMounted);
        EXPECT_EQ(r.frame, WheelBox::kOpenLid);
        // The effect is aimed at the child "mm" inside the box, which goes to the wheel's frame,
        // so this rule does not fit the step checks above.
        EXPECT_EQ(r.effect.kind, inventory::Effect::Kind::ChildShows);
        EXPECT_STREQ(r.effect.child, "mm");
        EXPECT_EQ(r.effect.frame, WheelBox::kWheel);
    }
    // Without this count the test would pass when no rule targets the box at all.
    EXPECT_EQ(found, 1);
}

}  // namespace
