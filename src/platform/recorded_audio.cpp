/*
 * Mixes the sounds of a run into one growing buffer, which can then be measured or written out.
 * There is no thread: starting, stopping, querying and changing the gain first mix up to the given
 * time, so that a change takes effect from that sample on. Times should therefore not run
 * backwards; an earlier one mixes nothing, and its change lands at the end of the recording.
 * Sounds and voices are named by their index, with -1 for none.
 */
#include "platform/recorded_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "runtime/log.h"

namespace platform {
namespace {

// A WAV file's samples as floats at `rate`, mono; false with SDL's reason.
bool decode(const std::filesystem::path& file, std::vector<float>& out, std::string& why) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, RecordedAudio::kRate) < 0) {
        why = SDL_GetError();
        SDL_FreeWAV(buf);
        return false;
    }
    // SDL converts in place, so the buffer must have room for the largest stage, len_mult times
    // the input.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(buf, buf + len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        why = SDL_GetError();
        return false;
    }
    // 1000 samples of 8-bit mono at kRate become 4000 bytes, thus 1000 floats. A file already in
    // the target format keeps its length.
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    out.resize(static_cast<size_t>(bytes) / sizeof(float));
    std::copy_n(reinterpret_cast<const float*>(work.data()), out.size(), out.data());
    return true;
}

// Low byte first, as WAV requires, whatever the machine's own order.
void put16(std::ofstream& o, uint16_t v) { o.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& o, uint32_t v) {
    put16(o, uint16_t(v & 0xffff));
    put16(o, uint16_t(v >> 16));
}

}  // namespace

int RecordedAudio::load(const std::filesystem::path& file) {
    if (auto it = byPath_.find(file.string()); it != byPath_.end()) return it->second;
    std::vector<float> pcm;
    std::string why;
    int handle = -1;
    if (decode(file, pcm, why)) {
        handle = static_cast<int>(sounds_.size());
        sounds_.push_back(std::move(pcm));
    } else {
        rt::log(rt::LogLevel::Warn, "sound file " + file.string() + " cannot be played (" + why +
                                        "); that sound stays silent");
    }
    // Failures are remembered too, so a bad file is tried and logged once.
    byPath_.emplace(file.string(), handle);
    return handle;
}

void RecordedAudio::clockStarted(int64_t atUs) {
    base_ = out_.size();
    // Places the clock's 0 so that `atUs` falls on the recording's end: with 44100 samples and a
    // clock at 1 s, base_ is 22050. It stops at 0 rather than wrap.
    base_ -= std::min(base_, static_cast<size_t>(atUs * kRate / 1000000));
}

void RecordedAudio::mixTo(int64_t atUs) {
    // Computed from the clock's start, not added step by step, so rounding does not build up: 10
    // ms gives 220 samples, 20 ms gives 441.
    const size_t target = base_ + static_cast<size_t>(std::max<int64_t>(0, atUs) * kRate / 1000000);
    if (target > out_.size()) mix(target - out_.size());
}

void RecordedAudio::mix(size_t frames) {
    acc_.assign(frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.on) continue;
        const std::vector<float>& s = sounds_[static_cast<size_t>(v.sound)];
        // A looping empty sound would otherwise restart at 0 and read past its end.
        if (s.empty()) {
            v.on = false;
            continue;
        }
        for (size_t i = 0; i < frames; ++i) {
            // The end is noticed when the next sample is wanted, so a voice mixed exactly to its
            // last sample still counts as playing.
            if (v.pos >= s.size()) {
                if (!v.loop) {
                    v.on = false;
                    break;
                }
                v.pos = 0;
            }
            acc_[i] += s[v.pos++];
        }
    }
    const float g = static_cast<float>(gain_) * 32767.0f;
    out_.reserve(out_.size() + frames);
    // Clamped after summing: two voices at 0.8 give 1.6, which is held at 32767 instead of
    // wrapping.
    for (float a : acc_) out_.push_back(static_cast<int16_t>(std::clamp(a * g, -32768.0f, 32767.0f)));
}

int RecordedAudio::start(int sound, bool loop, int64_t atUs) {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
    // Done before the search, so voices that end by now free their slots. A voice's number is
    // therefore its own only until it ends.
    mixTo(atUs);
    // A voice that has ended is used again, so that a long run keeps a short list.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].on) {
            voices_[i] = {sound, 0, loop, true};
            return static_cast<int>(i);
        }
    voices_.push_back({sound, 0, loop, true});
    return static_cast<int>(voices_.size() - 1);
}

void RecordedAudio::stop(int voice, int64_t atUs) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    mixTo(atUs);
    voices_[static_cast<size_t>(voice)].on = false;
}

bool RecordedAudio::playing(int voice, int64_t atUs) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    mixTo(atUs);
    return voices_[static_cast<size_t>(voice)].on;
}

void RecordedAudio::setGain(double gain, int64_t atUs) {
    // Samples up to now must still get the old gain.
    mixTo(atUs);
    gain_ = gain;
}

double RecordedAudio::loudness(double fromMs, double toMs) const {
    const auto at = [&](double ms) {
        // 100 ms is sample 2205; times outside the recording are moved to its nearest end.
        return std::min(out_.size(), static_cast<size_t>(std::max(0.0, ms) * kRate / 1000.0));
    };
    const size_t a = at(fromMs), b = at(toMs);
    if (b <= a) return 0;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(out_[i]) * out_[i];
    return std::sqrt(sum / double(b - a)) / 32768.0;
}

bool RecordedAudio::writeWav(const std::filesystem::path& file, std::string& why) const {
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    if (!o) {
        why = "cannot be written";
        return false;
    }
    const uint32_t bytes = static_cast<uint32_t>(out_.size() * 2);
    o.write("RIFF", 4);
    // The size excludes the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head make 36.
    put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, kRate);
    put32(o, kRate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, bytes);
    for (int16_t s : out_) put16(o, static_cast<uint16_t>(s));
    // Flushed first, so that a write failing late, as on a full disk, shows in the check.
    o.flush();
    if (!o) {
        why = "could not be written whole";
        return false;
    }
    return true;
}

}  // namespace platform
