#pragma once
// The labels switch, on the title and in the pause overlay: the captions of the things drawn as
// pictures shown over them (frame 1 off, frame 2 on). Kept in the player's settings record, not with
// the game, and seen at once.
#include "runtime/runtime.h"
#include "state/player_settings.h"

class LabelsSwitch {
public:
    static constexpr const char* kClass = "LabelsSwitch";

    LabelsSwitch(rt::Runtime& rt, state::PlayerSettings& settings) : rt_(rt), settings_(settings) {}
    void registerScripts();
    // The runtime's labels layer from the settings.
    void apply() { rt_.showLabels(settings_.labels()); }

private:
    rt::Runtime& rt_;
    state::PlayerSettings& settings_;
};
