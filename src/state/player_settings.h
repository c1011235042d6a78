#pragma once
// The player's own settings: the labels switch, the mute switch and the volume. They are kept in a
// record of their own beside the save game, in the same folder, so that a new game (which replaces
// the save game) keeps them. The record is read when the shell starts, before the first sound, and
// written at every change; a damaged record reads as the defaults, with one log line.
// The save game's store holds the folder (a second copy of the game only reads it), so this record
// is written only while that store may write.
#include <memory>

#include "runtime/store.h"

namespace state {

class PlayerSettings {
public:
    static constexpr const char* kRecordName = "settings";
    // Volume steps 0 (quietest) to kVolumeSteps - 1 (loudest); a new player hears the loudest but one.
    static constexpr int kVolumeSteps = 4;
    static constexpr int kDefaultVolume = kVolumeSteps - 2;

    struct Values {
        bool labels = false;
        bool muted = false;
        int volume = kDefaultVolume;
        bool operator==(const Values&) const = default;
    };

    PlayerSettings() = default;
    ~PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    // Reads the record from the save game's folder (MyVar::storeFolder()), replacing the values held.
    void load();

    const Values& values() const { return v_; }
    bool labels() const { return v_.labels; }
    bool muted() const { return v_.muted; }
    int volume() const { return v_.volume; }
    // The loudness the volume step and the mute switch give, 0 (silent) to 1.
    double gain() const;

    // Each writes the record when the value changes. A volume outside the steps is clamped to them.
    void setLabels(bool on);
    void setMuted(bool on);
    void setVolume(int step);

    // Checks a stored record: the values, or nothing (with the reason) when a key holds a value of
    // the wrong type or out of range. Missing keys take their defaults; unknown keys are ignored.
    static bool parse(const rt::Store& store, Values& out, std::string& why);

private:
    void change(Values next);
    std::unique_ptr<rt::Store> store_;
    Values v_;
};

}  // namespace state
