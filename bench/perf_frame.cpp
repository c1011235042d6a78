// A busy display frame of the real game: room view "main" with the bar full, a close-up open and two
// tweens running, at 800 x 480 on the software renderer. Logic alone (timers, tweens, timelines, a
// pointer move and the hand-cursor hit test), and logic with drawing beside a bare SDL program that
// issues the same draw calls (recorded from the same frames), mean and 99th percentile.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/driver.h"
#include "app/game.h"
#include "measure.h"
#include "platform/renderer.h"

namespace {

constexpr int kFrames = 2400;   // 100 s of play
constexpr int kRecorded = 240;  // frames recorded for the bare replay (short of the text cache's idle time)

void must(Driver& d, const std::string& line) {
    if (auto err = d.runLine(line); !err.empty()) {
        std::cerr << "perf_frame: " << line << ": " << err << "\n";
        std::exit(1);
    }
}

void bounce(rt::Runtime& rt, const std::shared_ptr<rt::DisplayObject>& o, float from, float to) {
    std::weak_ptr<rt::DisplayObject> w = o;
    rt.tweens().tween(o, {{rt::Prop::Y, to}}, 900, rt::Ease::Default, [&rt, w, from, to] {
        if (auto s = w.lock()) bounce(rt, s, to, from);
    });
}

}  // namespace

int main() {
    auto saveDir = std::filesystem::temp_directory_path() / ("escape-perf-frame-" + std::to_string(::getpid()));
    GameOptions o;
    o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    o.saveDir = saveDir;
    Game game(o);
    game.launch();
    Driver d(game, ESCAPE_FONT_FILE);
    rt::Runtime& rt = game.runtime();
    for (const char* l : {"wait 17000", "tap stage.ad_interstitial.close", "tap play_btn", "tap next_btns", "idle"}) must(d, l);
    // The bar full (more items than its page shows), a close-up open, two tweens that never end.
    for (int id = 1; id <= 14; ++id) {
        game.shell().bar().subtakeInv(id);
        must(d, "idle");
    }
    for (const char* l : {"tap dor1.dor.m3", "idle", "wait 500"}) must(d, l);
    for (const char* name : {"walk_btn", "Right_btn"}) {
        rt::DisplayObject* obj = game.shell().ctl(name);
        if (!obj) {
            std::cerr << "perf_frame: no " << name << "\n";
            return 1;
        }
        bounce(rt, obj->shared_from_this(), obj->y, obj->y + 6);
    }
    auto frame = [&rt](int i) {
        rt::Point p{static_cast<float>((i * 37) % 800), static_cast<float>((i * 23) % 480)};
        rt.input().pointerMove(p);
        rt.input().handCursorAt(p);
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
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> drawn, bare;
    {
        platform::StageRenderer stage(ren, ESCAPE_FONT_FILE);
        rt.drawHook = [&] {
            stage.draw(rt, 800, 480);
            SDL_RenderFlush(ren);
        };
        for (int i = 0; i < 48; ++i) frame(i);  // the text cache warm
        // The same kind of frames recorded first, for the bare replay.
        std::vector<std::vector<platform::DrawCall>> recorded(kRecorded);
        for (int i = 0; i < kRecorded; ++i) {
            stage.record(&recorded[static_cast<size_t>(i)]);
            frame(i);
        }
        stage.record(nullptr);
        // Then a frame of the game and a bare replay in turn, so both see the same machine: run one
        // after the other, a busy spell of a shared machine lands on one side only.
        for (int i = 0; i < kFrames; ++i) {
            double t0 = bench::nowMs();
            frame(i);
            drawn.push_back(bench::nowMs() - t0);
            t0 = bench::nowMs();
            platform::replay(ren, recorded[static_cast<size_t>(i % kRecorded)]);
            SDL_RenderFlush(ren);
            bare.push_back(bench::nowMs() - t0);
        }
        rt.drawHook = nullptr;
        size_t fills = 0, copies = 0;
        for (const auto& c : recorded[0]) {
            fills += c.kind == platform::DrawCall::Kind::Fill;
            copies += c.kind == platform::DrawCall::Kind::Copy;
        }
        std::cerr << "busy frame: " << recorded[0].size() << " calls (" << fills << " fills, " << copies << " copies)\n";
    }
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(saveDir);

    bench::line("frame.busy_room.logic.mean", bench::mean(logic), "ms", 0.2, "ms budget");
    bench::line("frame.busy_room.logic.p99", bench::percentile(logic, 99), "ms", 0.2, "ms budget");
    bench::line("frame.busy_room.drawn.mean", bench::mean(drawn), "ms", bench::mean(bare), "ms bare SDL");
    bench::line("frame.busy_room.drawn.p99", bench::percentile(drawn, 99), "ms", bench::percentile(bare, 99), "ms bare SDL");
    bench::line("frame.busy_room.drawn.p99_budget", bench::percentile(drawn, 99), "ms", 4, "ms budget");
    return 0;
}
