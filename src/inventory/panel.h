#pragma once
// The examine panel: a press on some items opens the item's own page of the panel instead of a drag;
// the player works on the item there. Two pages collect the pieces of a set, given as one set icon
// once the page is closed with a piece placed.
#include <vector>

#include "inventory/bar.h"
#include "state/fields.h"
#include "state/main_timeline.h"

namespace inventory {

// Which item opens which page, and when.
struct PageRow {
    int page;
    std::vector<int> items;
    enum class Opens { FromClosedOrOwnPage, FromClosedOnly } opens;
    std::vector<const char*> noneOf;  // opens only while none of these is set
    const char* needs = nullptr;      // opens only once this is set
};
const std::vector<PageRow>& pageTable();

// A set of pieces placed on a page and given as one set icon.
struct ItemSet {
    int page;
    int icon;              // the set icon's item id
    const char* piece;     // the pieces' flags: piece + n + "_hit", n from 1
    int pieces;
    const char* given;     // set once the set icon was given
};
const std::vector<ItemSet>& itemSets();

class Panel {
public:
    Panel(state::MainTimeline& timeline, Bar& bar) : tl_(timeline), bar_(bar) {}

    bool DragClip = false;  // the panel shows a page

    void registerScripts();
    void registerFields(state::FieldTable& fields);
    // The page a press on item `id` opens instead of a drag; 0: none (the item is dragged).
    int examinePageOf(int id) const;
    // Shows page `page`: the panel moves into view and the press opens no drag.
    void openPage(int page);
    // The close button: gives a set page's icon, then parks the panel on its frame 1.
    void btncloserfuns();
    // The close button out of keyboard focus, closing the panel (the first-entry setup).
    void arm();
    // A set whose pieces were placed on its page but whose icon was not given yet is given now
    // (the first-entry setup of a continued game).
    void givePendingSets();
    // The page the panel shows; 0 while it is closed.
    int page() const;
    // The page's active clip (`box`, `dor10`, ...), the one the item-use rules act on.
    static const char* activeClipOf(int page);

private:
    // Gives the set icon once a piece is placed, and keeps its pieces in step with the flags.
    void settle(const ItemSet& set);
    void showPieces(const ItemSet& set, rt::DisplayObject& icon) const;
    state::MainTimeline& tl_;
    Bar& bar_;
};

}  // namespace inventory
