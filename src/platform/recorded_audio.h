#pragma once
// The sound device of a headless run: what would be heard, mixed on the runtime's clock into memory
// (mono, 16-bit) and written as a WAV file. A sound starts at the sample of the time it was started,
// so a test can tell the frames before a step from those after it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/sounds.h"

namespace platform {

class RecordedAudio : public rt::SoundDevice {
public:
    static constexpr int kRate = 22050;

    int load(const std::filesystem::path& file) override;
    int start(int sound, bool loop, int64_t atUs) override;
    void stop(int voice, int64_t atUs) override;
    bool playing(int voice, int64_t atUs) override;
    void setGain(double gain, int64_t atUs) override;
    void advance(int64_t atUs) override { mixTo(atUs); }
    // A new runtime's clock starts at 0 where the recording has got to.
    void clockStarted(int64_t atUs) override;

    // The mix so far; sample n is heard at n / kRate seconds of the recording.
    const std::vector<int16_t>& samples() const { return out_; }
    // The mix's loudness (root mean square, 0 to 1) between two times of the recording, in ms.
    double loudness(double fromMs, double toMs) const;
    // The recording's time now, in ms.
    double nowMs() const { return out_.size() * 1000.0 / kRate; }
    // Writes the mix as a WAV file; false with the reason.
    bool writeWav(const std::filesystem::path& file, std::string& why) const;

    // Mixes `frames` samples of every voice playing into the recording (the mixing the benchmark
    // measures).
    void mix(size_t frames);

private:
    struct Voice {
        int sound;
        size_t pos = 0;
        bool loop = false;
        bool on = false;
    };
    void mixTo(int64_t atUs);
    std::vector<std::vector<float>> sounds_;  // decoded, at kRate, mono, -1..1
    std::map<std::string, int> byPath_;       // each file is read once; a failed one stays -1
    std::vector<Voice> voices_;
    std::vector<float> acc_;  // one mix's sum, kept to allocate nothing per frame
    std::vector<int16_t> out_;
    size_t base_ = 0;  // the sample where the current runtime's clock stands at 0
    double gain_ = 1;
};

}  // namespace platform
