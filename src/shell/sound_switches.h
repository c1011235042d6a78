#pragma once
// The player's sound controls, on the title and in the pause overlay: the mute switch (frame 1 sound
// on, frame 2 muted) and the volume button (frame N: step N - 1; a tap steps it up, and after the
// loudest back to the quietest). Each change is kept in the settings record and heard at once.
#include "runtime/runtime.h"
#include "state/player_settings.h"

class SoundSwitches {
public:
    static constexpr const char* kMute = "MuteSwitch";
    static constexpr const char* kVolume = "VolumeButton";

    SoundSwitches(rt::Runtime& rt, state::PlayerSettings& settings) : rt_(rt), settings_(settings) {}
    void registerScripts();
    // The runtime's loudness from the settings.
    void apply();

private:
    rt::Runtime& rt_;
    state::PlayerSettings& settings_;
};
