#pragma once
// The sound device of a window (and of the browser's page): SDL2_mixer on the audio device SDL
// opens. It plays at once, whatever the clock's time; the mixing runs on SDL's audio thread.
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/sounds.h"

namespace platform {

class MixerAudio : public rt::SoundDevice {
public:
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 16;
    static constexpr int kBufferFrames = 1024;  // about 46 ms: a display frame and more

    MixerAudio() = default;
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device; false with SDL's reason when there is none (the game is then silent).
    bool open(std::string& why);
    bool isOpen() const { return open_; }

    int load(const std::filesystem::path& file) override;
    int start(int sound, bool loop, int64_t atUs) override;
    void stop(int voice, int64_t atUs) override;
    bool playing(int voice, int64_t atUs) override;
    void setGain(double gain, int64_t atUs) override;

    // Buffers the device was handed late: a gap between two mixes longer than two buffers.
    uint64_t underruns() const { return underruns_.load(); }
    uint64_t mixes() const { return mixes_.load(); }

private:
    static void SDLCALL afterMix(void* self, Uint8* stream, int len);
    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::map<std::string, int> byPath_;  // each file is read once; a failed one stays -1
    // A voice is a channel and the count of sounds started on it, so a stale voice finds its channel
    // moved on to another sound.
    std::array<uint32_t, kChannels> generation_{};
    std::atomic<uint64_t> underruns_{0}, mixes_{0};
    std::atomic<uint64_t> lastMix_{0};
};

}  // namespace platform
