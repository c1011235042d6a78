/*
 * Plays sounds with SDL_mixer on a fixed number of channels and counts late buffers. open() has to
 * come before load(), as a path asked for earlier keeps the handle -1. load() gives an index into
 * chunks_, start() turns it into a voice, and stop() and playing() take that voice apart again.
 * afterMix runs on the audio thread and changes only atomic members.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>

#include <cmath>

#include "runtime/log.h"

namespace platform {

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // The callback holds a pointer to this object, so it is unhooked before the members go.
    Mix_SetPostMix(nullptr, nullptr);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open(std::string& why) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        why = Mix_GetError();
        // Undoes the init above, so a failed open holds nothing and can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(&MixerAudio::afterMix, this);
    open_ = true;
    return true;
}

// On the audio thread, after each buffer is mixed.
void SDLCALL MixerAudio::afterMix(void* self, Uint8*, int len) {
    auto* me = static_cast<MixerAudio*>(self);
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t last = me->lastMix_.exchange(now);
    me->mixes_.fetch_add(1);
    if (last == 0) return;
    int freq = kRate, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &format, &channels);
    // For 4096 bytes of 16-bit stereo at 22050 Hz this is 4096 / 4 / 22050, about 0.046 s, so a
    // gap above about 0.093 s counts as late.
    const double bufferSeconds = double(len) / (SDL_AUDIO_BITSIZE(format) / 8 * channels) / freq;
    const double gap = double(now - last) / double(SDL_GetPerformanceFrequency());
    if (gap > 2 * bufferSeconds) me->underruns_.fetch_add(1);
}

int MixerAudio::load(const std::filesystem::path& file) {
    if (auto it = byPath_.find(file.string()); it != byPath_.end()) return it->second;
    int handle = -1;
    if (!open_) {
        handle = -1;
    } else if (Mix_Chunk* c = Mix_LoadWAV(file.string().c_str())) {
        handle = static_cast<int>(chunks_.size());
        chunks_.push_back(c);
    } else {
        rt::log(rt::LogLevel::Warn, "sound file " + file.string() + " cannot be played (" + Mix_GetError() +
                                        "); that sound stays silent");
    }
    byPath_.emplace(file.string(), handle);
    return handle;
}

int MixerAudio::start(int sound, bool loop, int64_t) {
    if (!open_ || sound < 0 || sound >= static_cast<int>(chunks_.size())) return -1;
    const int ch = Mix_PlayChannel(-1, chunks_[sound], loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;  // every channel busy: this one is not heard
    // 23 bits of count above 8 bits of channel leave the sign bit clear, so a voice cannot be
    // mistaken for -1: the second sound on channel 3 gets 2 * 256 + 3 = 515.
    const uint32_t gen = ++generation_[ch] & 0x7fffff;
    return static_cast<int>(gen << 8 | static_cast<uint32_t>(ch));
}

void MixerAudio::stop(int voice, int64_t atUs) {
    // A stale voice fails this check; halting by channel alone would cut off the sound that took
    // its place.
    if (playing(voice, atUs)) Mix_HaltChannel(voice & 0xff);
}

bool MixerAudio::playing(int voice, int64_t) {
    if (!open_ || voice < 0) return false;
    const int ch = voice & 0xff;
    if (ch >= kChannels || (generation_[ch] & 0x7fffff) != static_cast<uint32_t>(voice) >> 8) return false;
    return Mix_Playing(ch) != 0;
}

void MixerAudio::setGain(double gain, int64_t) {
    if (open_) Mix_MasterVolume(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace platform
