// The cost of sound. Mixing: eight looped sounds mixed for one display frame (1/24 s of samples),
// by the headless recording's mixer and by SDL2_mixer itself (its audio thread run flat out on SDL's
// disk driver, which writes to /dev/null), each beside the budget of 0.2 ms a frame. Underruns: the
// device at its real pace (the disk driver waits a buffer's time, as a sound card takes it) while
// the main thread draws busy frames of the game (the first room, a close-up open, the bar full) on
// the software renderer; a buffer the device is handed more than two buffers' time after the one
// before is an underrun, and the budget is none.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/driver.h"
#include "app/game.h"
#include "measure.h"
#include "platform/mixer_audio.h"
#include "platform/recorded_audio.h"
#include "platform/renderer.h"

namespace {

constexpr int kSounds = 8;
constexpr double kMixBudgetMs = 0.2;
const std::filesystem::path kSoundDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "sounds";
const char* const kLoops[kSounds] = {"room_main", "room_f1", "room_f2", "room_f3",
                                     "room_f4",   "door",    "exit_door", "end_screen"};

// Eight looped sounds on a device; fails when one cannot be loaded or started.
void startEight(rt::SoundDevice& device) {
    for (const char* name : kLoops) {
        const int sound = device.load(kSoundDir / (std::string(name) + ".wav"));
        if (sound < 0 || device.start(sound, true, 0) < 0) bench::fail(std::string("perf_sound: cannot play ") + name);
    }
}

double recordedMixMs() {
    platform::RecordedAudio audio;
    startEight(audio);
    constexpr size_t kFrameSamples = platform::RecordedAudio::kRate / rt::Runtime::kFrameRate;
    std::vector<double> ms;
    bench::sampleUntilMet(
        [&] {
            for (int i = 0; i < 2400; ++i) {
                const double t0 = bench::nowMs();
                audio.mix(kFrameSamples);
                ms.push_back(bench::nowMs() - t0);
            }
        },
        [&] { return bench::mean(ms) <= kMixBudgetMs; });
    return bench::mean(ms);
}

// SDL2_mixer's cost per display frame: its thread's mixes counted over a second of wall time with no
// pacing, each buffer's share scaled to the samples of one display frame.
double mixerMixMs() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    platform::MixerAudio mixer;
    std::string why;
    if (!mixer.open(why)) bench::fail("perf_sound: no disk audio device: " + why);
    startEight(mixer);
    const uint64_t before = mixer.mixes();
    const double t0 = bench::nowMs();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double perBuffer = (bench::nowMs() - t0) / double(std::max<uint64_t>(1, mixer.mixes() - before));
    return perBuffer * (double(platform::MixerAudio::kRate) / rt::Runtime::kFrameRate) / platform::MixerAudio::kBufferFrames;
}

void must(Driver& d, const std::string& line) {
    if (auto err = d.runLine(line); !err.empty()) bench::fail("perf_sound: " + line + ": " + err);
}

}  // namespace

int main() {
    static bench::ScratchFolder scratch("escape-perf-sound");
    const double recorded = recordedMixMs();
    const double mixed = mixerMixMs();
    bench::line("sound.mix.eight_sounds.recorded", recorded, "ms", kMixBudgetMs, "ms budget", 1);
    bench::line("sound.mix.eight_sounds.sdl_mixer", mixed, "ms", kMixBudgetMs, "ms budget", 1);

    // Busy frames drawn while eight sounds play at the device's own pace.
    setenv("SDL_DISKAUDIODELAY", std::to_string(1000 * platform::MixerAudio::kBufferFrames / platform::MixerAudio::kRate).c_str(), 1);
    platform::MixerAudio speakers;
    std::string why;
    if (!speakers.open(why)) bench::fail("perf_sound: no disk audio device: " + why);
    GameOptions o;
    o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    o.soundDir = kSoundDir;
    o.saveDir = scratch.path / "save";
    o.sound = &speakers;
    Game game(o);
    game.launch();
    game.finishLoading();
    Driver d(game, ESCAPE_FONT_FILE);
    for (const char* l : {"wait 17000", "tap stage.ad_interstitial.close", "tap play_btn", "tap next_btns", "idle"}) must(d, l);
    for (int id = 1; id <= 14; ++id) {
        game.shell().bar().subtakeInv(id);
        must(d, "idle");
    }
    for (const char* l : {"tap dor1.dor.m3", "idle", "wait 500"}) must(d, l);
    game.runtime().sounds().stopAll();  // the eight below, and only they
    startEight(speakers);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, platform::kSurfaceFormat);
    SDL_Renderer* ren = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!ren) bench::fail(std::string("perf_sound: no software renderer: ") + SDL_GetError());
    rt::Runtime& rt = game.runtime();
    uint64_t underruns = 0, buffers = 0;
    std::vector<double> frames;
    {
        platform::StageRenderer stage(ren, ESCAPE_FONT_FILE);
        rt.drawHook = [&] {
            stage.draw(rt, 800, 480);
            SDL_RenderFlush(ren);
        };
        // Three seconds of frames back to back, each a pointer move, the game's step and the drawing:
        // busier than any real frame, which waits for the display between them.
        const uint64_t u0 = speakers.underruns(), b0 = speakers.mixes();
        const double end = bench::nowMs() + 3000;
        for (int i = 0; bench::nowMs() < end; ++i) {
            const double t0 = bench::nowMs();
            rt::Point p{static_cast<float>((i * 37) % 800), static_cast<float>((i * 23) % 480)};
            rt.input().pointerMove(p);
            rt.input().handCursorAt(p);
            rt.advanceTo(static_cast<int64_t>((rt.frameCount() + 1) * 1000000ULL / rt::Runtime::kFrameRate));
            frames.push_back(bench::nowMs() - t0);
        }
        underruns = speakers.underruns() - u0;
        buffers = speakers.mixes() - b0;
        rt.drawHook = nullptr;
    }
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
    std::cerr << frames.size() << " busy frames, " << bench::mean(frames) << " ms each on average, " << buffers
              << " sound buffers\n";
    if (buffers < 10) bench::fail("perf_sound: the sound device took only " + std::to_string(buffers) + " buffers");
    const bool met = underruns == 0;
    std::printf("sound.busy_frames.underruns: %llu underruns (reference %llu buffers, ratio %.3g) at most 0: %s\n",
                static_cast<unsigned long long>(underruns), static_cast<unsigned long long>(buffers),
                double(underruns) / double(buffers), met ? "met" : "MISSED");
    std::fflush(stdout);
    bench::missedBudgets() += !met;
    return bench::exitStatus();
}
