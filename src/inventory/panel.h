#pragma once
// The examine panel: a press on some items opens a page of the panel instead of a drag; sets of pieces
// placed on a page are given as one set icon.
#include "inventory/bar.h"
#include "state/fields.h"
#include "state/main_timeline.h"

namespace inventory {

class Panel {
public:
    Panel(state::MainTimeline& timeline, Bar& bar) : tl_(timeline), bar_(bar) {}

    bool DragClip = false;  // the panel shows a page

    void registerFields(state::FieldTable& fields);
    // The page a press on item `id` opens instead of a drag; 0: none.
    int examinePageOf(int id) const { return 0; }
    // The panel's close button (armed with the icons).
    void btncloserfuns() {}
    void armClose();
    // A set whose pieces were placed on its page but whose icon was not given yet is given now
    // (the first-entry setup of a continued game).
    void givePendingSets();

private:
    state::MainTimeline& tl_;
    Bar& bar_;
};

}  // namespace inventory
