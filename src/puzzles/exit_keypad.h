#pragma once
// The exit keypad in the close-up of the exit door: ten keys that stay down once pressed and an OK
// button. The seven keys of the exit code pressed in order, with the colour set placed, open the
// exit: the colour set leaves the bar, click32 is set, the pad plays its unlocking and hands over to
// the door, which opens in the room.
#include <array>
#include <string>

#include "inventory/bar.h"
#include "rooms/navigation.h"
#include "rooms/room_clip.h"
#include "runtime/runtime.h"

namespace puzzles {

class ExitKeypad {
public:
    static constexpr const char* kClass = "_098Symbol4_539";
    // The exit code, key by key, in the order it is entered.
    static constexpr std::array<int, 7> kCode = {8, 1, 4, 7, 2, 0, 9};
    static constexpr const char* kNeeds = "color_hit";
    static constexpr int kColourSet = 58;
    static constexpr int kHandOver = 9;  // the last frame of the unlocking

    ExitKeypad(rt::Runtime& rt, rooms::Navigation& nav, rooms::RoomClips& rooms, inventory::Bar& bar)
        : rt_(rt), nav_(nav), rooms_(rooms), bar_(bar) {}
    void registerScripts();
    // The entered text the code stands for: the pressed keys' names one after another ("m8m1...").
    static std::string expectedText();

private:
    void ready(rt::Clip& pad);
    void confirm(rt::Clip& pad);
    void handOver(rt::Clip& pad);
    rt::Runtime& rt_;
    rooms::Navigation& nav_;
    rooms::RoomClips& rooms_;
    inventory::Bar& bar_;
};

}  // namespace puzzles
