// Close-up clips whose behaviours are not built yet wait on their frame 1 instead of playing their
// animations in a loop. Each entry goes when its behaviour lands.
#include "closeups/room_looks.h"
#include <string>

#include "rooms/room_table.h"

namespace closeups {

void registerResting(rt::Runtime& rt) {
    auto rest = [](rt::Clip& c) { c.stop(); };
    for (const auto& room : rooms::roomTable())
        for (const auto& h : room.hotspots) rt.addScript(h.closeup, 1, rest);
    rt.addScript(rooms::kMainRoomTarget, 1, rest);
    // The exit keypad's keys show up until pressed.
    for (int k = 0; k <= 9; ++k) rt.addScript("F4Key" + std::to_string(k), 1, rest);
}

}  // namespace closeups
