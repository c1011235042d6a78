#pragma once
// The dial locks: one table of locks read by one template. A lock shows closed in its close-up; a tap
// zooms in on its three dials, which the player steps with taps. The right code with the lock's
// clue flags set opens it for good: the solved flag is set, used-up items leave the bar, the lock
// plays its opening and waits on its opened frame with the things it kept.
#include <array>
#include <vector>

#include "inventory/bar.h"
#include "puzzles/closeup_parts.h"
#include "rooms/navigation.h"
#include "runtime/runtime.h"

namespace puzzles {

struct DialLock {
    const char* cls;
    const char* view;  // where it stands: room view and hotspot
    int hotspot;
    std::array<int, 3> code;         // the frames d1, d2, d3 must show
    std::vector<const char*> needs;  // the clue flags it also wants
    const char* solved;
    std::vector<int> removes;        // items taken from the bar on opening, in this order
    int lock, release, opened;       // the opening takes the input lock, frees it, and stops on "a3"
    std::vector<parts::Pickup> pickups;
};
const std::vector<DialLock>& dialLocks();

// Every dial is a clip of this class: its frame is the number it shows.
inline constexpr const char* kDialClass = "Dial10";

class CodeLocks {
public:
    CodeLocks(rt::Runtime& rt, rooms::Navigation& nav, inventory::Bar& bar, const closeups::CloseupClips& closeups)
        : rt_(rt), nav_(nav), bar_(bar), closeups_(closeups) {}
    void registerScripts();

private:
    void registerLock(const DialLock& d);
    void zoomed(rt::Clip& lock, const DialLock& d);
    void step(rt::Clip& lock, const DialLock& d, rt::Clip& dial);
    rt::Runtime& rt_;
    rooms::Navigation& nav_;
    inventory::Bar& bar_;
    const closeups::CloseupClips& closeups_;
};

}  // namespace puzzles
