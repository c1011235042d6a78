/*
 * Decides what a dropped item does by testing a fixed table of rules in order. For each row of the
 * item, applyItemRule finds the target clip, then checks its state, the needed flags and whether
 * the dragged picture touches the drop zone. The first row that passes sets its flag, changes the
 * target, updates a set icon and may complete a group of pieces; its ending tells the caller what
 * becomes of the item. Progress is kept in the state::MyVar flags, which later rules, completions
 * and the examine panel read.
 */
#include "inventory/item_rules.h"

#include <string>

#include "inventory/panel.h"
#include "runtime/log.h"
#include "state/my_var.h"

namespace inventory {

namespace {
using K = Effect::Kind;
// No label is given, so apply plays from the frame number.
constexpr Effect playFrom(int f) { return {K::PlayFrom, f}; }
// The 0 only fills the frame's place: apply tests the label first and does not read the frame when
// there is one.
constexpr Effect playFromLabel(const char* l) { return {K::PlayFrom, 0, l}; }
// The null fills the label's place, because the child is the fourth member of Effect and the
// values go in by position.
constexpr Effect childShows(const char* c, int f) { return {K::ChildShows, f, nullptr, c}; }
constexpr Effect childVisible(const char* c) { return {K::ChildVisible, 0, nullptr, c}; }
// Stops on the frame, whereas playFrom lets the clip run on from it.
constexpr Effect show(int f) { return {K::Show, f}; }
// The pieces may come in any order. With flower1_hit and flower3_hit already set, dropping item 30
// sets flower2_hit, which makes all three true, so flower_hit is set and the target plays from
// frame 2. The rule table copies these constants when it is first built, so itemRules must not be
// called from another source file's static initialisation, which could run before them.
const Completion kFlowers{{"flower1_hit", "flower2_hit", "flower3_hit"}, "flower_hit", playFrom(2)};
// Frame 2 is also where the panel's page script sends this page when smiley_hit is set, so the
// complete look is the same after a reload of the clip. The piece rules ask for frame 1 and no
// longer hold from then on.
const Completion kSmiley{{"smiley1_hit", "smiley2_hit", "smiley3_hit"}, "smiley_hit", show(2)};
const Completion kColour{{"color1_hit", "color2_hit", "color3_hit", "color4_hit"}, "color_hit", show(2)};
// No flag of its own marks this group; the two piece flags are enough. The rope rule needs
// magnet_hit, so in practice the magnet goes on first and the rope completes it.
const Completion kMagStick{{"rope_hit", "magnet_hit"}, nullptr, show(2)};
const Completion kMobile{{"bluck_hit", "power_hit"}, nullptr, playFromLabel("a4")};
// Fills the container column only. What makes a row a panel rule is its null view, and its hotspot
// column then holds the page number.
constexpr const char* P = "panel";  // panel rules: the page instead of a hotspot
}  // namespace

// Rows of one item are tried from top to bottom, and a row that fails lets the next one try. Item
// 4 shows the use of two rows: rule 15 sets magnet1_hit in a room and keeps the item, and rule 42
// needs that flag on page 11 and spends it. Rules 33 and 34 share a target and differ by label:
// the first battery fits at "a3" and plays from "a4", the second fits only at "a5". A row with a
// label leaves its frame at 0.
const std::vector<ItemRule>& itemRules() {
    // num, item, view, container, hotspot, target class, zone, frame, label, needs, sets, effect, completion, ending
    static const std::vector<ItemRule> table = {
        {1, 62, "main", "dor1", 0, "_12wSymbol9_63", "hit", 1, nullptr, {}, "ladder_hit", playFrom(2), {}, Ending::Spent},
        {2, 51, "main", "dor1", 4, "_12wSymbol31_57", "hit", 1, nullptr, {}, "key3_hit", playFrom(2), {}, Ending::Spent},
        {3, 14, "main", "dor1", 6, "_12wSymbol27_126", "hit", 2, nullptr, {}, "shavel_hit", playFrom(3), {}, Ending::Spent},
        {4, 39, "main", "dor1", 12, "_12wSymbol6_69", "hit", 1, nullptr, {}, "lock_hit", playFrom(2), {}, Ending::Spent},
        {5, 29, "main", "dor1", 13, "_12wSymbol3copy_134", "hit", 2, nullptr, {}, "wheel_hit", childShows("mm", 2), {}, Ending::Spent},
        {6, 1, "main", "dor1", 14, "_12wSymbol8_73", "hit", 1, nullptr, {}, "shape_hit", playFrom(2), {}, Ending::Spent},
        {7, 37, "main", "dor1", 7, "_12wSymbol25_123", "hit", 1, nullptr, {}, "spanner_hit", playFrom(2), {}, Ending::Spent},
        {8, 8, "main", "dor1", 2, "_12wSymbol17_90", "hit", 1, nullptr, {}, "key1_hit", playFrom(2), {}, Ending::Spent},
        {9, 66, "f1", "dor2", 4, "k87Symbol17_411", "hit", 1, nullptr, {}, "diamond_hit", playFrom(2), {}, Ending::Spent},
        {10, 65, "f1", "dor2", 5, "k87Symbol2_379", "hit", 1, nullptr, {}, "nope_hit", playFrom(2), {}, Ending::Spent},
        {11, 36, "f1", "dor2", 9, "k87Symbol25_423", "hit", 1, nullptr, {}, "eduki_hit", playFrom(2), {}, Ending::Spent},
        {12, 54, "f1", "dor2", 6, "k87Symbol11_402", "hit", 1, nullptr, {}, "remote_hit", playFrom(2), {}, Ending::Spent},
        {13, 12, "f2", "dor3", 4, "jh67Symbol22_474", "hit", 2, nullptr, {}, "zip_hit", playFrom(3), {}, Ending::Spent},
        {14, 33, "f2", "dor3", 7, "jh67Symbol24_479", "hit", 1, nullptr, {}, "stick_hit", playFrom(2), {}, Ending::Kept},
        {15, 4, "f2", "dor3", 9, "jh67Symbol20_469", "hit", 1, nullptr, {}, "magnet1_hit", playFrom(2), {}, Ending::Kept},
        {16, 48, "f2", "dor3", 10, "jh67Symbol18_466", "hit", 1, nullptr, {}, "star_hit", playFrom(2), {}, Ending::Spent},
        {17, 6, "f3", "dor4", 1, "__oSymbol2_484", "hit", 1, nullptr, {}, "heart_hit", playFrom(2), {}, Ending::Spent},
        {18, 59, "f3", "dor4", 2, "__oSymbol4_488", "hit", 1, nullptr, {}, "key2_hit", playFrom(2), {}, Ending::Spent},
        {19, 35, "f3", "dor4", 3, "__oSymbol6_492", "hit", 1, nullptr, {}, "handle_hit", playFrom(2), {}, Ending::Spent},
        {20, 56, "f3", "dor4", 5, "__oSymbol20_507", "hit", 1, nullptr, {}, "magstick_hit", playFrom(2), {}, Ending::Spent},
        {21, 34, "f3", "dor4", 7, "__oSymbol16_503", "hit", 1, nullptr, {}, "spary_hit", playFrom(2), {}, Ending::Spent},
        {22, 64, "f3", "dor4", 7, "__oSymbol16_503", "hit", 0, "a3", {}, "sheet_hit", playFromLabel("a4"), {}, Ending::Spent},
        {23, 26, "f4", "dor5", 3, "_098Symbol2_537", "hit", 1, nullptr, {}, "flower1_hit", childVisible("d1"), kFlowers, Ending::Spent},
        {24, 30, "f4", "dor5", 3, "_098Symbol2_537", "hit", 1, nullptr, {}, "flower2_hit", childVisible("d2"), kFlowers, Ending::Spent},
        {25, 27, "f4", "dor5", 3, "_098Symbol2_537", "hit", 1, nullptr, {}, "flower3_hit", childVisible("d3"), kFlowers, Ending::Spent},
        {26, 22, "f4", "dor5", 6, "_098Symbol14_565", "hit", 1, nullptr, {}, "net_hit", playFrom(2), {}, Ending::Spent},
        {27, 57, "f4", "dor5", 8, "_098Symbol16_571", "hit", 1, nullptr, {}, "sissor_hit", playFrom(2), {}, Ending::Spent},
        {28, 2, nullptr, P, 3, "okhy12wSymbol35_155", "hit", 1, nullptr, {}, "keys_hit", playFrom(2), {}, Ending::Spent},
        {29, 50, nullptr, P, 3, "okhy12wSymbol35_155", "hit", 2, nullptr, {}, "gum1_hit", playFrom(3), {}, Ending::Spent},
        {30, 52, nullptr, P, 4, "okhy12wSymbol36_158", "hit", 1, nullptr, {}, "lighter_hit", playFrom(2), {}, Ending::Spent},
        {31, 53, nullptr, P, 6, "okhy12wSymbol38_165", "hit", 1, nullptr, {}, "pen_hit", playFrom(2), {}, Ending::Spent},
        {32, 67, nullptr, P, 6, "okhy12wSymbol38_165", "hit", 2, nullptr, {}, "spary1_hit", playFrom(3), {}, Ending::Spent},
        {33, 9, nullptr, P, 8, "okhy12wSymbol40_168", "hit", 0, "a3", {}, "battery1_hit", playFromLabel("a4"), {}, Ending::Battery},
        {34, 9, nullptr, P, 8, "okhy12wSymbol40_168", "hit", 0, "a5", {}, "battery2_hit", playFromLabel("a6"), {}, Ending::Battery},
        {35, 23, nullptr, P, 9, "Symbol211_172", "hit", 1, nullptr, {}, "smiley1_hit", childVisible("d1"), kSmiley, Ending::Spent, 55, "b1"},
        {36, 44, nullptr, P, 9, "Symbol211_172", "hit", 1, nullptr, {}, "smiley2_hit", childVisible("d2"), kSmiley, Ending::Spent, 55, "b2"},
        {37, 32, nullptr, P, 9, "Symbol211_172", "hit", 1, nullptr, {}, "smiley3_hit", childVisible("d3"), kSmiley, Ending::Spent, 55, "b3"},
        {38, 24, nullptr, P, 14, "okhy12wSymbol46_196", "ss", 1, nullptr, {}, "color1_hit", childVisible("d1"), kColour, Ending::Spent, 58, "b1"},
        {39, 25, nullptr, P, 14, "okhy12wSymbol46_196", "ss", 1, nullptr, {}, "color2_hit", childVisible("d2"), kColour, Ending::Spent, 58, "b2"},
        {40, 60, nullptr, P, 14, "okhy12wSymbol46_196", "ss", 1, nullptr, {}, "color3_hit", childVisible("d3"), kColour, Ending::Spent, 58, "b3"},
        {41, 28, nullptr, P, 14, "okhy12wSymbol46_196", "ss", 1, nullptr, {}, "color4_hit", childVisible("d4"), kColour, Ending::Spent, 58, "b4"},
        {42, 4, nullptr, P, 11, "okhy12wSymbol43_186", "ss", 1, nullptr, {"magnet1_hit"}, "magnet_hit", childVisible("magnet"), kMagStick, Ending::Spent},
        {43, 47, nullptr, P, 11, "okhy12wSymbol43_186", "ss", 1, nullptr, {"magnet_hit"}, "rope_hit", childVisible("rope"), kMagStick, Ending::Spent},
        {44, 43, nullptr, P, 13, "okhy12wSymbol45_193", "hit", 1, nullptr, {}, "sis_hit", playFrom(2), {}, Ending::Spent},
        {45, 5, nullptr, P, 10, "okhy12wSymbol42_183", "hit", 2, nullptr, {}, "click29", playFrom(3), {}, Ending::Kept},
        {46, 11, nullptr, P, 16, "okhy12wSymbol48_205", "hit", 0, "a3", {}, "bluck_hit", childVisible("bluck"), kMobile, Ending::Spent},
        {47, 19, nullptr, P, 16, "okhy12wSymbol48_205", "hit", 0, "a3", {}, "power_hit", childVisible("power"), kMobile, Ending::Spent},
        {48, 42, nullptr, P, 16, "okhy12wSymbol48_205", "hit", 0, "g1", {}, "click38", playFromLabel("g2"), {}, Ending::Spent},
        {49, 3, nullptr, P, 17, "Symbol2_217", "hit", 1, nullptr, {}, "pin_hit", playFrom(2), {}, Ending::Spent},
    };
    return table;
}

namespace {

// The panel rule's target clip: the active clip of the page the panel shows, or null.
rt::Clip* pageTarget(const state::MainTimeline& tl, const ItemRule& r) {
    rt::Clip* panel = tl.clip("panel");
    // The panel's frame number is the page number, so a rule for page 8 holds only while the panel
    // stands on frame 8.
    if (!panel || panel->currentFrame() != r.hotspot) return nullptr;
    // The child's name depends on the page: "dor10" for page 10, "box" for page 3.
    rt::DisplayObject* t = panel->child(Panel::activeClipOf(r.hotspot));
    return t ? t->asClip() : nullptr;
}

// The rule's target clip, or null when the place does not hold.
rt::Clip* targetOf(const state::MainTimeline& tl, bool panelOpen, const ItemRule& r) {
    if (r.onPanel()) return pageTarget(tl, r);
    // Both conditions matter: the root must show the rule's view, and an open panel rules out
    // drops on the room behind it.
    if (tl.root().currentLabel() != r.view || panelOpen) return nullptr;
    rt::DisplayObject* box = tl.ctl(r.container);
    rt::DisplayObject* room = box ? box->child("dor") : nullptr;
    if (!room) return nullptr;
    if (r.hotspot == 0) {
        // A target directly in the room can be reached only while HitClip is false.
        if (state::MyVar::HitClip) return nullptr;
        rt::DisplayObject* t = room->child("box");
        return t ? t->asClip() : nullptr;
    }
    // Hotspot 4 becomes the child "m4" of the room.
    rt::DisplayObject* spot = room->child("m" + std::to_string(r.hotspot));
    rt::Clip* s = spot ? spot->asClip() : nullptr;
    // Frame 2 is the hotspot's open close-up; on any other frame its box is not a target.
    if (!s || s->currentFrame() != 2) return nullptr;
    rt::DisplayObject* t = s->child("box");
    return t ? t->asClip() : nullptr;
}

bool inState(const rt::Clip& target, const ItemRule& r) {
    // With a label the frame is not looked at, so the 0 in such rows never has to match.
    return r.label ? target.currentLabel() == r.label : target.currentFrame() == r.frame;
}

// A child that is missing is passed over without a sign to the caller. The rule's flag is already
// set by then, so the rule still counts as applied.
void apply(rt::Clip& target, const Effect& e) {
    switch (e.kind) {
        case K::PlayFrom:
            if (e.label) target.gotoAndPlay(e.label);
            else target.gotoAndPlay(e.frame);
            break;
        case K::Show: target.gotoAndStop(e.frame); break;
        case K::ChildShows:
            if (rt::DisplayObject* c = target.child(e.child))
                if (rt::Clip* cc = c->asClip()) cc->gotoAndStop(e.frame);
            break;
        case K::ChildVisible:
            if (rt::DisplayObject* c = target.child(e.child)) c->visible = true;
            break;
    }
}

}  // namespace

Ending applyItemRule(const state::MainTimeline& tl, bool panelOpen, Bar& bar, int item) {
    rt::Clip* pic = tl.clip("called");
    // Without the picture there is nothing to test against a zone, so the caller treats the drop
    // as one that no rule took.
    if (!pic) return Ending::None;
    for (const auto& r : itemRules()) {
        if (r.item != item) continue;
        rt::Clip* target = targetOf(tl, panelOpen, r);
        if (!target || !inState(*target, r)) continue;
        bool needsMet = true;
        // An empty list leaves needsMet true, so rows without needs pass.
        for (const char* f : r.needs) needsMet = needsMet && state::MyVar::isSet(f);
        if (!needsMet) continue;
        rt::DisplayObject* zone = target->child(r.zone);
        // The test uses the picture as it lies at the release, so it has to run before the caller
        // hides or moves it.
        if (!zone || !pic->touches(*zone)) continue;
        // Set before the completion check below, which must already count the piece just placed.
        if (bool* f = state::MyVar::flag(r.sets)) *f = true;
        // Keep the target alive through its own scripts, which may replace children.
        auto hold = target->shared_from_this();
        apply(*target, r.effect);
        // Rule 35 has set icon 55 and piece "b1", so placing item 23 also uncovers that part of
        // icon 55. A setIcon of 0 means the item belongs to no set.
        if (r.setIcon)
            if (rt::DisplayObject* icon = bar.icon(r.setIcon))
                if (rt::DisplayObject* piece = icon->child(r.iconPiece)) piece->visible = true;
        if (r.completion) {
            bool all = true;
            for (const char* f : r.completion->all) all = all && state::MyVar::isSet(f);
            if (all) {
                if (r.completion->sets)
                    if (bool* f = state::MyVar::flag(r.completion->sets)) *f = true;
                // Comes after the rule's own effect on the same target. For rule 43 the rope is
                // made visible first, then the clip goes to frame 2.
                apply(*target, r.completion->then);
            }
        }
        // Ends the search, so one drop applies at most one rule even if a later row would hold now
        // that the flags have changed.
        return r.ending;
    }
    return Ending::None;
}

}  // namespace inventory
