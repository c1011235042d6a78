#pragma once
// The end of the game: the exit door opens in the room once the exit keypad has accepted the code,
// and its last frame ends play and shows the end screen. A door shown again with the exit already
// opened (a continued game) goes straight to its last frame and ends the game again.
#include "rooms/navigation.h"
#include "state/main_timeline.h"

namespace puzzles {

// What the end of play asks of the game shell: stop the clock and the countdown and leave the
// arrows, the pause control and the inventory dead.
class EndOfPlay {
public:
    virtual ~EndOfPlay() = default;
    virtual void allremovedfuns() = 0;
};

class Ending {
public:
    static constexpr const char* kDoor = "_098Symbol3_538";
    static constexpr int kOpening = 3;  // the door's first frame of opening, in the room
    static constexpr int kOpen = 29;    // the open door: play ends
    static constexpr const char* kOpened = "click32";
    static constexpr const char* kEndScreen = "finalpages";

    Ending(state::MainTimeline& timeline, rooms::Navigation& nav, EndOfPlay& shell)
        : tl_(timeline), nav_(nav), shell_(shell) {}
    void registerScripts();

private:
    state::MainTimeline& tl_;
    rooms::Navigation& nav_;
    EndOfPlay& shell_;
};

}  // namespace puzzles
