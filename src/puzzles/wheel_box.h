#pragma once
// The wheel box in the close-up of "main" m13: a tap lifts its lid onto a wheel mount. The wheel,
// once mounted (an item-use rule), turns with each tap; three turns in one visit, with the spray
// of the pad page used, open the box, which holds the zip.
#include <vector>

#include "inventory/bar.h"
#include "puzzles/closeup_parts.h"
#include "rooms/navigation.h"
#include "runtime/runtime.h"

namespace puzzles {

class WheelBox {
public:
    static constexpr const char* kBox = "_12wSymbol3copy_134";
    static constexpr const char* kMount = "_12wSymbol4copy_136";
    static constexpr const char* kLidOpen = "click7";
    static constexpr const char* kMounted = "wheel_hit";
    static constexpr const char* kNeeds = "spary1_hit";
    static constexpr const char* kSolved = "click30";
    static constexpr int kTurns = 3;
    static constexpr int kUsedUp = 17;  // the pad goes once the box opens
    // Box frames: the open lid, the opening's release and the opened frame.
    static constexpr int kOpenLid = 2, kRelease = 91, kOpened = 92;
    // Mount frames: empty, mounted, one turn (locked from 3, freed at 18), turned.
    static constexpr int kEmpty = 1, kWheel = 2, kTurnLock = 3, kTurnRelease = 18, kTurned = 19;
    static inline const std::vector<parts::Pickup> kPickups = {{"zip", "zip_taken", 12}};

    WheelBox(rt::Runtime& rt, rooms::Navigation& nav, inventory::Bar& bar, const closeups::CloseupClips& closeups)
        : rt_(rt), nav_(nav), bar_(bar), closeups_(closeups) {}
    void registerScripts();

private:
    void openLid(rt::Clip& box);
    void turn(rt::Clip& box, rt::Clip& mount);
    // The mount's turn has ended (dnFun).
    void dnFun(rt::Clip& box);
    rt::Runtime& rt_;
    rooms::Navigation& nav_;
    inventory::Bar& bar_;
    const closeups::CloseupClips& closeups_;
};

}  // namespace puzzles
