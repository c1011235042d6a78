#pragma once
// The lamp panel in the close-up of "main" m10: nine buttons under three dark lamps. Three of the
// buttons each light one lamp, once the three notes that tell the wiring have been seen; every
// button glows for a moment when tapped. All three lamps lit open the panel, which holds a
// scissors half.
#include <vector>

#include "puzzles/closeup_parts.h"
#include "rooms/navigation.h"
#include "runtime/runtime.h"

namespace puzzles {

class LampPanel {
public:
    static constexpr const char* kClass = "_12wSymbol23_101";
    static constexpr const char* kSolved = "puzzle";
    // The notes of "f2" m6, "f3" m4 and "f4" m2.
    static inline const std::vector<const char*> kNeeds = {"click34", "click35", "click36"};
    // The buttons that light a lamp, and the lamp each lights; d4 to d9 only glow.
    struct Wire {
        const char* button;
        const char* lamp;
    };
    static constexpr Wire kWiring[] = {{"d1", "m3"}, {"d2", "m1"}, {"d3", "m2"}};
    static constexpr int kButtons = 9;
    static constexpr int kLock = 3, kRelease = 25, kOpened = 26;
    static inline const std::vector<parts::Pickup> kPickups = {{"sis1", "sis1_taken", 7}};

    LampPanel(rt::Runtime& rt, rooms::Navigation& nav, const closeups::CloseupClips& closeups)
        : rt_(rt), nav_(nav), closeups_(closeups) {}
    void registerScripts();

private:
    void zoomed(rt::Clip& panel);
    void press(rt::Clip& panel, rt::Clip& button);
    rt::Runtime& rt_;
    rooms::Navigation& nav_;
    const closeups::CloseupClips& closeups_;
};

}  // namespace puzzles
