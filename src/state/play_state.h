#pragma once
// Where play stands: the shell's flags that the other subsystems read to know whether seconds of
// play count, whether the game is in progress and whether it is over. The shell owns and writes them.

namespace state {

struct PlayState {
    bool gametimeStart = false;  // play is under way
    bool timedeactive = false;   // in the background during play
    bool gametimePause = false;  // the player paused
    bool gameStatus = false;     // the game is over
    bool once = false;           // the first-entry setup has run (a game is in progress)
};

}  // namespace state
