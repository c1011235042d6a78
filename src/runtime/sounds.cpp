#include "runtime/sounds.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/log.h"

namespace rt {

Sounds::~Sounds() { stopAll(); }

void Sounds::setDevice(SoundDevice* device, std::filesystem::path folder) {
    stopAll();
    device_ = device;
    folder_ = std::move(folder);
    handles_.clear();
    if (!device_) return;
    device_->clockStarted(clock_.now);
    device_->setGain(gain_, clock_.now);
}

void Sounds::setGain(double gain) {
    gain_ = std::clamp(gain, 0.0, 1.0);
    if (device_) device_->setGain(gain_, clock_.now);
}

int Sounds::handleOf(const std::string& sound) {
    auto it = handles_.find(sound);
    if (it != handles_.end()) return it->second;
    // Read when first asked for; a file that fails is not tried again, so it is named once.
    const int h = device_->load(folder_ / (sound + ".wav"));
    handles_.emplace(sound, h);
    return h;
}

void Sounds::start(Clip& clip, const SoundCue& cue) {
    ++started_;
    log(LogLevel::Debug, "sound " + cue.sound + (cue.loop ? " (looped)" : "") + " from clip '" + clip.className() +
                             "' frame " + std::to_string(clip.currentFrame()));
    int voice = -1;
    if (device_)
        if (int h = handleOf(cue.sound); h >= 0) voice = device_->start(h, cue.loop, clock_.now);
    // A looped sound is ended by its clip, so the clip's destruction must reach it.
    if (cue.loop) clip.ownsSomething = true;
    if (voice >= 0 || cue.loop) voices_.push_back({&clip, cue, voice});
}

void Sounds::clipEntered(Clip& clip, int from, int to, bool played) {
    // Loops of this clip whose span it has left end first, so that a loop entered anew starts anew.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner != &clip || !v.cue.loop || v.cue.spans(to)) return false;
        if (device_ && v.voice >= 0) device_->stop(v.voice, clock_.now);
        return true;
    });
    for (const SoundCue& cue : clip.def().sounds) {
        if (!cue.spans(to)) continue;
        const bool wasIn = from >= 1 && cue.spans(from);
        // `each`: every goto onto another frame of the span (not playing on, nor being made there).
        const bool starts = cue.each && !cue.loop ? !played && from >= 1 && from != to : !wasIn;
        if (starts) start(clip, cue);
    }
}

void Sounds::objectsDestroyed(const std::unordered_set<const DisplayObject*>& dead) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (!v.cue.loop || !dead.count(v.owner)) return false;
        if (device_ && v.voice >= 0) device_->stop(v.voice, clock_.now);
        return true;
    });
}

void Sounds::stopAll() {
    if (device_)
        for (const Voice& v : voices_)
            if (v.voice >= 0) device_->stop(v.voice, clock_.now);
    voices_.clear();
}

void Sounds::frame() {
    if (!device_) return;
    device_->advance(clock_.now);
    std::erase_if(voices_, [&](const Voice& v) { return !v.cue.loop && !device_->playing(v.voice, clock_.now); });
}

}  // namespace rt
