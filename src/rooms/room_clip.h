#pragma once
// The room containers and room clips of the five rooms with hotspots: opening and closing close-ups.
// Room clips keep no state of their own: each hotspot carries num, ind and select as fields.
#include "runtime/clip.h"

class Ads;

namespace rooms {

// Frame scripts of the container class and the five room clip classes.
void registerRoomClips(Ads& ads);

// Closes the open close-up: every hotspot back at its depth and on frame 1, arrows shown again.
void endFun(Ads& ads, rt::Clip& room);
// The same, but every hotspot keeps the frame it shows (the exit door plays on in the room).
void endFun1(Ads& ads, rt::Clip& room);

}  // namespace rooms
