/*
 * Wires the sound controls to the player's settings: a tap changes the stored setting, hands the
 * new gain to the runtime and returns the frame that the tapped control then shows.
 */
#include "shell/sound_switches.h"

namespace {

// Each control shows the setting by its frame and does `press` at a tap.
void arm(rt::Clip& control, int frame, std::function<int()> press) {
    control.gotoAndStop(frame);
    control.buttonMode = true;
    control.tabEnabled = false;
    // Held weakly, so that the handler subscribed on the control does not keep the control itself
    // alive.
    std::weak_ptr<rt::DisplayObject> weak = control.shared_from_this();
    control.on(rt::EventType::Click, "soundFun", [weak, press = std::move(press)](const rt::Event&) {
        const int shown = press();
        if (auto o = weak.lock())
            if (rt::Clip* c = o->asClip(); c && c->alive()) c->gotoAndStop(shown);
    });
}

}  // namespace

void SoundSwitches::apply() { rt_.sounds().setGain(settings_.gain()); }

void SoundSwitches::registerScripts() {
    rt_.classes().addScript(kMute, 1, [this](rt::Clip& c) {
        arm(c, settings_.muted() ? 2 : 1, [this] {
            settings_.setMuted(!settings_.muted());
            apply();
            return settings_.muted() ? 2 : 1;
        });
    });
    rt_.classes().addScript(kVolume, 1, [this](rt::Clip& c) {
        arm(c, settings_.volume() + 1, [this] {
            // The remainder wraps the step: were kVolumeSteps 4, step 3 would go to (3 + 1) % 4 =
            // 0, shown as frame 1.
            settings_.setVolume((settings_.volume() + 1) % state::PlayerSettings::kVolumeSteps);
            apply();
            return settings_.volume() + 1;
        });
    });
}
