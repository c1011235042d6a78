#pragma once
// The puzzles on four examine pages (the remote, the clue, the stick, the mobile phone) and the clue
// covers of the smiley page. Each page rebuilds its state from the flags whenever it is shown, going
// along its chain of steps as far as the flags allow.
#include <vector>

#include "closeups/closeup_clips.h"
#include "inventory/drag_drop.h"
#include "rooms/navigation.h"
#include "runtime/runtime.h"

namespace puzzles {

// The chained pages: the remote (page 8), the stick (page 11) and the mobile phone (page 16).
const std::vector<closeups::ChainedClip>& chainedPages();

// A clue cover: a press on cc sets its flag and uncovers the clue under the input lock. It starts
// covered every time it is shown.
struct ClueClip {
    const char* cls;
    const char* flag;
    int lock, release, stopAt;
};
const std::vector<ClueClip>& clueClips();

class PagePuzzles {
public:
    PagePuzzles(rt::Runtime& rt, closeups::CloseupClips& closeups, rooms::Navigation& nav, inventory::DragDrop& drag)
        : rt_(rt), closeups_(closeups), nav_(nav), drag_(drag) {}
    void registerScripts();

private:
    void registerCluePage();
    void registerMobileEnd();
    void registerClueClips();
    rt::Runtime& rt_;
    closeups::CloseupClips& closeups_;
    rooms::Navigation& nav_;
    inventory::DragDrop& drag_;
};

}  // namespace puzzles
