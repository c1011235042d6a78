#pragma once
// The item-use rules: one ordered table of what a dropped item does where, read by one evaluator.
#include <optional>
#include <vector>

#include "inventory/bar.h"
#include "state/main_timeline.h"

namespace inventory {

enum class Ending { None, Spent, Kept, Battery };

// What a rule tells its target (or a child of it) to do.
struct Effect {
    enum class Kind { PlayFrom, Show, ChildShows, ChildVisible } kind;
    int frame = 0;                 // PlayFrom / Show / ChildShows: a frame ...
    const char* label = nullptr;   // ... or a label (PlayFrom)
    const char* child = nullptr;   // ChildShows / ChildVisible
};

// A group of pieces placed in any order: once every flag is set, the completion flag is set and the
// target does `then`.
struct Completion {
    std::vector<const char*> all;
    const char* sets;  // null: no flag of its own
    Effect then;
};

struct ItemRule {
    int num;
    int item;
    // Room rules: the room view, its container and the hotspot whose close-up must be open (0: the
    // room clip's own child, which needs no close-up open). Panel rules: no view, the container
    // "panel" and the page it must show; the target is the page's active clip.
    const char* view;
    const char* container;
    int hotspot;
    const char* targetClass;      // the clip class the target is
    const char* zone;             // the target's drop zone child
    int frame = 0;                // required target state: a frame ...
    const char* label = nullptr;  // ... or the current label
    std::vector<const char*> needs;  // further flags that must be set
    const char* sets;
    Effect effect;
    std::optional<Completion> completion;
    Ending ending;
    // A set piece also shows on its set icon in the bar: the icon's item id and its child.
    int setIcon = 0;
    const char* iconPiece = nullptr;

    bool onPanel() const { return view == nullptr; }
};

const std::vector<ItemRule>& itemRules();

// Tests the rules in order against item `item`, dragged as the item picture `called`; applies the
// first that holds (flags and target) and returns its ending, or Ending::None when no rule holds.
// Room rules hold only while the examine panel is closed.
Ending applyItemRule(const state::MainTimeline& timeline, bool panelOpen, Bar& bar, int item);

}  // namespace inventory
