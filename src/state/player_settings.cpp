#include "state/player_settings.h"

#include <algorithm>
#include <array>

#include "runtime/log.h"
#include "state/my_var.h"

namespace state {
namespace {

constexpr const char* kLabelsKey = "labels";
constexpr const char* kMutedKey = "muted";
constexpr const char* kVolumeKey = "volume";

// The loudness of each volume step: about 6 dB apart, so that each step is heard as one.
constexpr std::array<double, PlayerSettings::kVolumeSteps> kStepGain = {0.125, 0.25, 0.5, 1.0};

}  // namespace

PlayerSettings::~PlayerSettings() = default;

bool PlayerSettings::parse(const rt::Store& store, Values& out, std::string& why) {
    Values v;
    auto flag = [&](const char* key, bool& into) {
        const rt::Value* value = store.get(key);
        if (!value) return true;
        const bool* b = std::get_if<bool>(value);
        if (!b) {
            why = std::string(key) + " is not true or false";
            return false;
        }
        into = *b;
        return true;
    };
    if (!flag(kLabelsKey, v.labels) || !flag(kMutedKey, v.muted)) return false;
    if (const rt::Value* value = store.get(kVolumeKey)) {
        auto step = rt::wholeInt(*value);
        if (!step || *step < 0 || *step >= kVolumeSteps) {
            why = "volume is not a step from 0 to " + std::to_string(kVolumeSteps - 1);
            return false;
        }
        v.volume = *step;
    }
    out = v;
    return true;
}

void PlayerSettings::load() {
    store_.reset();
    v_ = {};
    // The save game's store is opened first: it takes the folder, which decides whether this record
    // may be written.
    MyVar::so();
    store_ = std::make_unique<rt::Store>(MyVar::storeFolder(), kRecordName);
    // The store has logged a file that holds no record; it reads as empty and so as the defaults.
    if (store_->found() != rt::Store::Found::Record) return;
    std::string why;
    if (!parse(*store_, v_, why)) {
        rt::log(rt::LogLevel::Warn,
                "settings record " + store_->file().string() + " refused (" + why + "); the defaults are used");
        v_ = {};
    }
}

double PlayerSettings::gain() const { return v_.muted ? 0.0 : kStepGain[static_cast<size_t>(v_.volume)]; }

void PlayerSettings::setLabels(bool on) {
    Values next = v_;
    next.labels = on;
    change(next);
}

void PlayerSettings::setMuted(bool on) {
    Values next = v_;
    next.muted = on;
    change(next);
}

void PlayerSettings::setVolume(int step) {
    Values next = v_;
    next.volume = std::clamp(step, 0, kVolumeSteps - 1);
    change(next);
}

void PlayerSettings::change(Values next) {
    if (next == v_) return;
    v_ = next;
    // Settings changed before load() (or in a second copy of the game) are kept for this run only.
    if (!store_ || MyVar::so().readOnly()) return;
    store_->set(kLabelsKey, v_.labels);
    store_->set(kMutedKey, v_.muted);
    store_->set(kVolumeKey, v_.volume);
    store_->flush();
}

}  // namespace state
