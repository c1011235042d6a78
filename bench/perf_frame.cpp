// A busy display frame of the real game (app/busy_scene.h: room view "main" with the bar full, a
// close-up open, two tweens running and the pointer moving), at 800 x 480 on the software renderer.
// Logic alone (timers, tweens, timelines, a pointer move and the hand-cursor hit test), and logic with drawing beside a bare SDL program that
// issues the same draw calls (recorded from the same frames, on copies of their textures), mean and
// 99th percentile. Budgets: the drawn frame's mean at most 1.1 times the bare replay's, its 99th
// percentile at most 4 ms.
#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/busy_scene.h"
#include "app/game.h"
#include "measure.h"
#include "platform/renderer.h"
#include "replay.h"

namespace {

constexpr int kFrames = 2400;   // 100 s of play, a batch of samples
constexpr int kRecorded = 240;  // frames recorded for the bare replay
// Every texture a recorded frame draws is still alive when the last one is recorded.
static_assert(kRecorded < platform::StageRenderer::kTextIdleFrames);
constexpr double kMeanBudget = 1.1;  // the drawn frame's mean to the bare replay's
constexpr double kP99BudgetMs = 4;

// The canvas's pixels, to compare the game's picture with its replay.
size_t digest(const SDL_Surface* s) {
    return std::hash<std::string_view>{}({static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h});
}

}  // namespace

int main() {
    static bench::ScratchFolder scratch("escape-perf-frame");
    GameOptions o;
    o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    o.saveDir = scratch.path / "save";
    Game game(o);
    game.launch();
    rt::Runtime& rt = game.runtime();
    if (std::string err = setUpBusyRoom(game); !err.empty()) bench::fail("perf_frame: " + err);
    auto frame = [&rt](int i) {
        moveBusyPointer(rt, i);
        rt.advanceTo(static_cast<int64_t>((rt.frameCount() + 1) * 1000000ULL / rt::Runtime::kFrameRate));
    };

    // Logic alone.
    std::vector<double> logic;
    for (int i = 0; i < kFrames; ++i) {
        double t0 = bench::nowMs();
        frame(i);
        logic.push_back(bench::nowMs() - t0);
    }

    // Logic and drawing.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, platform::kSurfaceFormat);
    SDL_Renderer* ren = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!ren) bench::fail(std::string("perf_frame: no software renderer: ") + SDL_GetError());
    std::vector<double> drawn, bare;
    size_t calls = 0, fills = 0, copies = 0, covered = 0;
    {
        platform::StageRenderer stage(ren, ESCAPE_FONT_FILE);
        rt.drawHook = [&] {
            stage.draw(rt, 800, 480);
            SDL_RenderFlush(ren);
        };
        for (int i = 0; i < 48; ++i) frame(i);  // the text cache warm
        // The same kind of frames recorded first, for the bare replay.
        bench::Replay replay(ren);
        std::vector<size_t> pictures;
        for (int i = 0; i < kRecorded; ++i) {
            stage.record(replay.next());
            frame(i);
            pictures.push_back(digest(surface));
        }
        stage.record(nullptr);
        if (std::string err = replay.ownTextures(); !err.empty()) bench::fail("perf_frame: " + err);
        // Then a frame of the game and a bare replay in turn, so both see the same machine: run one
        // after the other, a busy spell of a shared machine lands on one side only.
        int n = 0;
        auto batch = [&] {
            for (int i = 0; i < kFrames; ++i, ++n) {
                double t0 = bench::nowMs();
                frame(n);
                drawn.push_back(bench::nowMs() - t0);
                t0 = bench::nowMs();
                replay.play(static_cast<size_t>(n));
                SDL_RenderFlush(ren);
                bare.push_back(bench::nowMs() - t0);
            }
        };
        bench::sampleUntilMet(batch, [&] {
            return bench::mean(drawn) <= kMeanBudget * bench::mean(bare) && bench::percentile(drawn, 99) <= kP99BudgetMs;
        });
        rt.drawHook = nullptr;
        // The replay drew what the game drew, to the end (the game has freed many of its textures by now).
        for (int i = 0; i < kRecorded; ++i) {
            replay.play(static_cast<size_t>(i));
            SDL_RenderFlush(ren);
            if (digest(surface) != pictures[static_cast<size_t>(i)])
                bench::fail("perf_frame: the bare replay of frame " + std::to_string(i) + " is not the game's picture");
        }
        calls = replay.frame(0).size();
        covered = stage.lastCoveredDraws();
        for (const auto& c : replay.frame(0)) {
            fills += c.kind == platform::DrawCall::Kind::Fill;
            copies += c.kind == platform::DrawCall::Kind::Copy;
        }
    }
    std::cerr << "busy frame: " << calls << " calls (" << fills << " fills, " << copies << " copies), " << covered << " covered draws left out\n";
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);

    bench::line("frame.busy_room.logic.mean", bench::mean(logic), "ms", bench::mean(drawn), "ms drawn frame");
    bench::line("frame.busy_room.logic.p99", bench::percentile(logic, 99), "ms", bench::percentile(drawn, 99), "ms drawn frame");
    bench::line("frame.busy_room.drawn.mean", bench::mean(drawn), "ms", bench::mean(bare), "ms bare SDL", kMeanBudget);
    bench::line("frame.busy_room.drawn.p99", bench::percentile(drawn, 99), "ms", bench::percentile(bare, 99), "ms bare SDL");
    bench::line("frame.busy_room.drawn.p99_budget", bench::percentile(drawn, 99), "ms", kP99BudgetMs, "ms budget", 1);
    return bench::exitStatus();
}
