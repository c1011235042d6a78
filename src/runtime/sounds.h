#pragma once
// The runtime's sound: the sounds the art's clips start as they enter their frames, played through a
// device the platform gives (none: the game is silent, and still keeps track of what it would play).
// Every sound it starts is kept until it has played out or is stopped, so that stopAll() stops all of
// them; nothing is ever restarted by it. A sound file that is missing or damaged is named in one log
// line, and that sound stays silent while everything else plays on.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/clip_def.h"
#include "runtime/clock.h"

namespace rt {

class Clip;
class DisplayObject;

// What plays the sounds. Times are the runtime clock's, so that a device that mixes on the clock
// (a recording of a headless run) can place each sound where it falls; a real device plays at once.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Reads a sound file; a handle, or -1 (after one log line naming the file) when it cannot be used.
    virtual int load(const std::filesystem::path& file) = 0;
    // Starts a loaded sound; a voice, or -1 when none could be started.
    virtual int start(int sound, bool loop, int64_t atUs) = 0;
    virtual void stop(int voice, int64_t atUs) = 0;
    // False once a sound that does not loop has played out (or the voice was stopped).
    virtual bool playing(int voice, int64_t atUs) = 0;
    // The loudness of everything, 0 (silent) to 1.
    virtual void setGain(double gain, int64_t atUs) = 0;
    // The clock has reached `atUs` (called once a display frame).
    virtual void advance(int64_t atUs) {}
    // A new runtime (a relaunch) has taken the device, its clock standing at `atUs`.
    virtual void clockStarted(int64_t atUs) {}
};

class Sounds {
public:
    explicit Sounds(const Clock& clock) : clock_(clock) {}
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // The device and the folder of the sound files; with no device nothing is heard.
    void setDevice(SoundDevice* device, std::filesystem::path folder);
    void setGain(double gain);
    double gain() const { return gain_; }

    // A clip entered frame `to` from frame `from` (0: it was just made), by playing on or by a goto:
    // starts the sounds its class names there and ends its looped sounds whose span it left.
    void clipEntered(Clip& clip, int from, int to, bool played);
    // Destroyed objects: their looped sounds end.
    void objectsDestroyed(const std::unordered_set<const DisplayObject*>& dead);
    // Stops every sound playing; none of them starts again by itself.
    void stopAll();
    // Once a display frame: forgets the sounds that have played out.
    void frame();

    struct Voice {
        const DisplayObject* owner;  // the clip whose frame started it
        SoundCue cue;
        int voice;  // the device's, or -1 (silent: no device or no usable file)
    };
    // The sounds playing (a silent one counts until the clip that looped it lets it go).
    const std::vector<Voice>& playing() const { return voices_; }
    // How many sounds were started since the runtime began.
    uint64_t started() const { return started_; }

private:
    int handleOf(const std::string& sound);
    void start(Clip& clip, const SoundCue& cue);
    const Clock& clock_;
    SoundDevice* device_ = nullptr;
    std::filesystem::path folder_;
    std::map<std::string, int> handles_;  // sound name -> the device's handle (-1: unusable)
    std::vector<Voice> voices_;
    double gain_ = 1;
    uint64_t started_ = 0;
};

}  // namespace rt
