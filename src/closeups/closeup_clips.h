#pragma once
// Close-up clip behaviours: the scripted clips inside the hotspots' close-ups through which items are
// found (pick-ups, openers, targets, chained clips) and the seen markers. Each kind is one table of
// members read by one template. A clip keeps no state of its own: each time it is shown it rebuilds
// its look from the flags, going straight to the end of every animation already played. The flag of
// a press or a drop is set before its animation, so a game saved mid-animation continues at its end.
//
// Tables: pickups_openers.cpp, targets.cpp, seen_markers.cpp; templates: closeup_clips.cpp.
#include <vector>

#include "inventory/bar.h"
#include "inventory/counted.h"
#include "inventory/drag_drop.h"
#include "rooms/navigation.h"
#include "rooms/room_clip.h"
#include "runtime/runtime.h"

namespace closeups {

// The thing to pick up: a child named after the item, the flag set once it is taken, the item id.
struct Item {
    const char* child;  // null: nothing to pick up
    const char* taken;
    int id;
    int removes = 0;    // an item swap: the examined item taken away before the new one is given
};

// Pick-up clips: frame 1 is the pick-up.
struct PickupClip {
    const char* cls;
    Item item;
};
const std::vector<PickupClip>& pickupClips();

// Opener clips: a press on `cc` sets the open flag and plays from frame 2, which takes the input lock,
// to `release`, which frees it; `opened` ("a3") is the pick-up.
struct OpenerClip {
    const char* cls;
    const char* open;
    int release;
    int opened;
    Item item;
};
const std::vector<OpenerClip>& openerClips();

// Target clips: an item-use rule sets the hit flag and plays from frame 2, which takes the input lock,
// to `release`; `opened` ("a3") holds the reward.
enum class Variant {
    Plain,     // the release frame frees the input
    Closing,   // ... and then closes the close-up through the room clip's endFun
    KeptTool,  // the release frame hands the dragged tool back (allhidefun frees the input when done)
    Counted,   // the reward is the counted battery: taken on pointer down, counted in RoundCount
    ThenA5,    // once the reward is taken the clip shows "a5", its empty look
};
// A mark shown on the waiting frame exactly when its flag is set (a piece already placed).
struct Mark {
    const char* child;
    const char* flag;
};
struct TargetClip {
    const char* cls;
    const char* hit;
    int release;
    int opened;
    Item reward;  // child null: no reward, the opened frame only stops
    Variant variant = Variant::Plain;
    std::vector<Mark> marks = {};
};
const std::vector<TargetClip>& targetClips();

// Chained clips: steps in a row, each done by a press on `cc` or by an item-use rule; the last step
// ends on the pick-up.
enum class By {
    Press,  // a press on cc sets the flag and starts the step
    Rule,   // an item-use rule sets the flag and plays the clip from `lock` (or shows `end`)
};
struct Step {
    int wait;          // the frame where the clip waits for the step; the flag set sends it to `end`
    const char* flag;
    By by;
    int lock;          // first frame of the step's animation, which takes the input lock; 0: none
    int release;       // the frame that frees the input; 0: none
    int end;           // where the step ends: the next step's waiting frame or the pick-up
    const char* press = "cc";        // the child a press step arms
    const char* also = nullptr;      // a second flag the step waits for too (two pieces in any order)
    std::vector<Mark> marks = {};    // shown on the waiting frame exactly when their flags are set
};
struct ChainedClip {
    const char* cls;
    std::vector<Step> steps;
    Item item;  // waits on the last step's end
};
const std::vector<ChainedClip>& chainedClips();

// Examine page clips: openers, targets and two-step targets as chained clips whose pick-up is
// usually an item swap (page_clips.cpp).
const std::vector<ChainedClip>& pageClips();

// Seen markers: they play on their own, set their click flag on `setAt` (the clue was seen) and stop
// on `stopAt`.
struct SeenMarker {
    const char* cls;
    const char* flag;
    int setAt;
    int stopAt;
};
const std::vector<SeenMarker>& seenMarkers();

// What the close-up clips call on the other subsystems.
struct Calls {
    rooms::Navigation& nav;          // the input lock
    rooms::RoomClips& rooms;         // closing the close-up
    inventory::Bar& bar;             // giving the item found
    inventory::Counted& counted;     // the battery
    inventory::DragDrop& drag;       // handing a kept tool back
};

class CloseupClips {
public:
    CloseupClips(rt::Runtime& rt, Calls calls) : rt_(rt), calls_(calls) {}
    // The templates of every table above, the seen markers, the room looks and
    // the pick-ups lying in the room of "main".
    void registerScripts();
    // The chained template for a clip of another subsystem (the page puzzles).
    void registerChained(const ChainedClip& clip);
    // The things lying on `c` to pick up (in a room, or on the opened frame of a lock or puzzle):
    // each is hidden once taken; otherwise a tap takes it (the taken flag set, the thing gone, the
    // item given).
    void armPickups(rt::Clip& c, const std::vector<Item>& items) const;

private:
    rt::Runtime& rt_;
    Calls calls_;
};

}  // namespace closeups
