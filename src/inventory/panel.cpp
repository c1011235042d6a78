/*
 * Decides which examine page an item opens, moves the panel in and out, and turns placed pieces
 * into a set item. DragClip records that the panel is open and keeps room rules from holding,
 * while page() reads the page from the panel's frame. Closing the panel settles the set of the
 * page shown, and the clip scripts redraw pieces from the same flags.
 */
#include "inventory/panel.h"

#include <algorithm>
#include <string>

#include "state/my_var.h"

namespace inventory {

// Pages 9 and 14 have two rows each: a loose piece opens the page only from a closed panel and
// before any piece is placed, after which the set item opens it.
const std::vector<PageRow>& pageTable() {
    using O = PageRow::Opens;
    // page, items, opens from, none of these set, needs
    static const std::vector<PageRow> table = {
        {2, {61}, O::FromClosedOrOwnPage, {}},
        {3, {13}, O::FromClosedOrOwnPage, {}},
        {4, {49}, O::FromClosedOrOwnPage, {}},
        {5, {46}, O::FromClosedOrOwnPage, {}},
        {6, {17}, O::FromClosedOrOwnPage, {}},
        {7, {15}, O::FromClosedOrOwnPage, {}},
        {8, {20}, O::FromClosedOrOwnPage, {}},
        {9, {23, 32, 44}, O::FromClosedOnly, {"smiley1_hit", "smiley2_hit", "smiley3_hit"}},
        {9, {55}, O::FromClosedOrOwnPage, {}},
        {10, {41}, O::FromClosedOrOwnPage, {}},
        {11, {33}, O::FromClosedOrOwnPage, {}, "stick_hit"},
        {12, {31}, O::FromClosedOrOwnPage, {}},
        {13, {7}, O::FromClosedOrOwnPage, {}},
        {14, {24, 25, 28, 60}, O::FromClosedOnly, {"color1_hit", "color2_hit", "color3_hit", "color4_hit"}},
        {14, {58}, O::FromClosedOrOwnPage, {}},
        {15, {45}, O::FromClosedOrOwnPage, {}},
        {16, {40}, O::FromClosedOrOwnPage, {}},
        {17, {16}, O::FromClosedOrOwnPage, {}},
    };
    return table;
}

// registerScripts takes entries 0 and 1 by position and keeps pointers to them, so the order must
// stay smiley, then colour.
const std::vector<ItemSet>& itemSets() {
    static const std::vector<ItemSet> sets = {{9, 55, "smiley", 3, "smil44_hit"}, {14, 58, "color", 4, "smil45_hit"}};
    return sets;
}

const char* Panel::activeClipOf(int page) {
    switch (page) {
        case 10: return "dor10";
        case 11: return "dor11";
        case 13: return "dor13";
        case 14: return "dor14";
        case 16: return "dor16";
        case 17: return "dor17";
        default: return "box";
    }
}

void Panel::registerFields(state::FieldTable& fields) { fields.add("DragClip", DragClip); }

int Panel::page() const {
    rt::Clip* panel = tl_.clip("panel");
    // A missing panel counts as frame 1, which gives page 0.
    int f = panel ? panel->currentFrame() : 1;
    return f >= 2 && f <= 21 ? f : 0;  // frames 2 to 21 count as pages
}

int Panel::examinePageOf(int id) const {
    for (const auto& row : pageTable()) {
        if (std::find(row.items.begin(), row.items.end(), id) == row.items.end()) continue;
        // The first row of the item decides.
        int shown = page();
        bool from = shown == 0 || (row.opens == PageRow::Opens::FromClosedOrOwnPage && shown == row.page);
        // With another page showing, the answer is 0 and the press becomes a drag, which is how
        // item 46 can be carried while page 4 is open.
        if (!from) return 0;
        for (const char* f : row.noneOf)
            if (state::MyVar::isSet(f)) return 0;
        // Item 33 is therefore dragged until rule 14 has set stick_hit; after that a press opens
        // page 11.
        if (row.needs && !state::MyVar::isSet(row.needs)) return 0;
        return row.page;
    }
    return 0;
}

void Panel::openPage(int p) {
    DragClip = true;
    if (rt::Clip* panel = tl_.clip("panel")) {
        panel->x = 440;
        panel->y = 230;
        panel->gotoAndStop(p);
    }
}

void Panel::showPieces(const ItemSet& set, rt::DisplayObject& icon) const {
    for (int n = 1; n <= set.pieces; ++n)
        if (auto* b = icon.child("b" + std::to_string(n)))
            b->visible = state::MyVar::isSet(set.piece + std::to_string(n) + "_hit");
}

void Panel::settle(const ItemSet& set) {
    bool any = false;
    for (int n = 1; n <= set.pieces; ++n) any = any || state::MyVar::isSet(set.piece + std::to_string(n) + "_hit");
    bool* given = state::MyVar::flag(set.given);
    if (!given) return;
    // The given flag makes this happen once. Two smileys placed at the first close set smil44_hit
    // and hand icon 55 to the bar; a third placed later only redraws the icon below.
    if (any && !*given) {
        *given = true;
        if (rt::DisplayObject* ic = bar_.icon(set.icon)) showPieces(set, *ic);
        bar_.subtakeInv(set.icon);
    }
    if (*given)
        if (rt::DisplayObject* ic = bar_.icon(set.icon)) showPieces(set, *ic);
}

void Panel::btncloserfuns() {
    // Read before the panel returns to frame 1, since the page number would be lost after that.
    int shown = page();
    for (const auto& set : itemSets())
        if (shown == set.page) settle(set);
    DragClip = false;
    if (rt::Clip* panel = tl_.clip("panel")) {
        panel->x = 1500;
        panel->y = 230;
        panel->gotoAndStop(1);
    }
}

void Panel::arm() {
    if (auto* panel = tl_.ctl("panel"))
        if (auto* btn = panel->child("btn")) {
            btn->tabEnabled = false;
            btn->on(rt::EventType::PointerDown, "btncloserfuns", [this](const rt::Event&) { btncloserfuns(); });
        }
}

// Covers pieces placed on a page that was not closed yet. Calling it again gives nothing twice,
// because settle checks the given flag.
void Panel::givePendingSets() {
    for (const auto& set : itemSets()) settle(set);
}

void Panel::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    // The panel rests on every frame it is sent to.
    for (int f = 1; f <= 21; ++f) rt.addScript("ExaminePanel", f, [](rt::Clip& c) { c.stop(); });
    // The set icons show their placed pieces when they are first shown; the set pages too, or their
    // complete look once the set is complete.
    const struct {
        const char* iconClass;
        const char* pageClass;
        const char* complete;
        const ItemSet* set;
    } looks[] = {{"_fgcopy25_332", "Symbol211_172", "smiley_hit", &itemSets()[0]},
                 {"_fgcopy28_340", "okhy12wSymbol46_196", "color_hit", &itemSets()[1]}};
    for (const auto& l : looks) {
        // Copied out of the loop because the scripts run after the local table is gone; the set
        // itself lives in a static vector.
        const ItemSet* set = l.set;
        rt.addScript(l.iconClass, 1, [this, set](rt::Clip& icon) { showPieces(*set, icon); });
        const char* complete = l.complete;
        rt.addScript(l.pageClass, 1, [set, complete](rt::Clip& c) {
            c.stop();
            if (state::MyVar::isSet(complete)) {
                c.gotoAndStop(2);
                return;
            }
            // The page names its pieces "d1" onwards and the icon "b1" onwards, but both follow
            // the same flags.
            for (int n = 1; n <= set->pieces; ++n)
                if (auto* d = c.child("d" + std::to_string(n)))
                    d->visible = state::MyVar::isSet(set->piece + std::to_string(n) + "_hit");
        });
        rt.addScript(l.pageClass, 2, [](rt::Clip& c) { c.stop(); });
    }
}

}  // namespace inventory
