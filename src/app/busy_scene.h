#pragma once
// The busy room the frame benchmarks measure, on the desktop and in the browser alike: room view
// "main" with the bar full (more items than its page shows), the gum box's close-up open and two
// tweens that never end, and a pointer that moves every frame (a hand-cursor hit test each time).
#include <string>

#include "app/game.h"

// Plays a launched game into the scene; "" or what went wrong.
std::string setUpBusyRoom(Game& game);

// The pointer's move for frame i of the measure.
void moveBusyPointer(rt::Runtime& rt, int i);
