#pragma once
// The room containers and room clips of the five rooms with hotspots: opening and closing close-ups.
// Room clips keep no state of their own: each hotspot carries num, ind and select as fields.
#include "rooms/navigation.h"
#include "runtime/clip.h"
#include "state/main_timeline.h"

namespace rooms {

class RoomClips {
public:
    RoomClips(state::MainTimeline& timeline, Navigation& nav) : tl_(timeline), nav_(nav) {}

    // Frame scripts of the container class and the five room clip classes.
    void registerScripts();

    // Closes the open close-up: every hotspot back at its depth and on frame 1, arrows shown again.
    void endFun(rt::Clip& room);
    // The same, but every hotspot keeps the frame it shows (the exit door plays on in the room).
    void endFun1(rt::Clip& room);

private:
    struct Ops;
    state::MainTimeline& tl_;
    Navigation& nav_;
};

}  // namespace rooms
