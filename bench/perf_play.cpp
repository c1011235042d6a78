// Whole play headless: every driver script of tests/scenarios run through the real game, CPU time per
// second of game time (the reference is a whole core: 1,000 ms a second; no budget). And, where a
// display exists (bench/run.sh starts Xvfb), the real window sitting in a still room: the share of a
// core it uses over periods of 5 s, taken until the share over them all is within the 5 % budget
// (at most three).
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/driver.h"
#include "app/game.h"
#include "measure.h"
#include "platform/window.h"

namespace {

constexpr double kBudgetPercent = 5;
constexpr int kPeriodMs = 5000;
constexpr int kMaxPeriods = 3;

// Emptied before each game; removed at any exit.
const std::filesystem::path& saveDir() {
    static const bench::ScratchFolder folder("escape-perf-play");
    return folder.path;
}

GameOptions options() {
    GameOptions o;
    o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    o.saveDir = saveDir();
    return o;
}

void walkthrough() {
    double cpu = 0, gameMs = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ESCAPE_TEST_DIR) / "scenarios")) {
        if (e.path().extension() != ".txt") continue;
        std::filesystem::remove_all(saveDir());
        Game game(options());
        game.launch();
        Driver d(game, ESCAPE_FONT_FILE);
        std::ifstream in(e.path());
        std::string first;
        std::getline(in, first);
        // A scenario that starts from another's save is played by that one's run.
        if (first.rfind("# starts from the save", 0) == 0) continue;
        in.seekg(0);
        double c0 = bench::cpuMs();
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            rt::Runtime* before = &game.runtime();
            int64_t t0 = before->nowUs();
            if (std::string err = d.runLine(line); !err.empty())
                bench::fail("perf_play: " + e.path().filename().string() + " line " + std::to_string(number) + ": " + err);
            // A relaunch starts a new clock.
            gameMs += (&game.runtime() == before ? game.runtime().nowUs() - t0 : game.runtime().nowUs()) / 1000.0;
        }
        cpu += bench::cpuMs() - c0;
    }
    bench::line("play.scenarios_cpu_per_game_second", cpu / (gameMs / 1000), "ms", 1000, "ms (a whole core)");
}

void stillWindow() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("window.still_room_cpu: skipped (no display; bench/run.sh runs it under Xvfb)\n");
        return;
    }
    std::filesystem::remove_all(saveDir());
    Game game(options());
    game.launch();
    Driver d(game, ESCAPE_FONT_FILE);
    for (const char* l : {"wait 17000", "tap stage.ad_interstitial.close", "tap play_btn", "tap next_btns", "idle", "wait 1000"}) {
        if (std::string err = d.runLine(l); !err.empty()) bench::fail(std::string("perf_play: ") + l + ": " + err);
    }
    platform::DesktopWindow win(game.runtime(), platform::WindowOptions{1280, 768, ESCAPE_FONT_FILE, "bench"});
    std::string err;
    if (!win.open(err)) bench::fail("perf_play: the window did not open: " + err);
    // The first second settles the window; then periods are measured. The room's clock ticks.
    double cpu = 0, wall = 0;
    int periods = 0;
    uint64_t d0 = 0;
    std::function<void()> period = [&] {
        const double c0 = bench::cpuMs(), t0 = bench::nowMs();
        game.runtime().setTimeout(kPeriodMs, [&, c0, t0] {
            cpu += bench::cpuMs() - c0;
            wall += bench::nowMs() - t0;
            if (100 * cpu / wall <= kBudgetPercent || ++periods == kMaxPeriods) win.requestQuit();
            else period();
        });
    };
    game.runtime().setTimeout(1000, [&] {
        d0 = win.framesDrawn();
        period();
    });
    game.device().onExit = [&win] { win.requestQuit(); };
    if (win.run() != 0 || wall <= 0) bench::fail("perf_play: the window ended before a period was measured");
    std::fprintf(stderr, "still room: %llu frames drawn in %.1f s\n",
                 static_cast<unsigned long long>(win.framesDrawn() - d0), wall / 1000);
    bench::line("window.still_room_cpu", 100 * cpu / wall, "%", kBudgetPercent, "% budget", 1);
}

}  // namespace

int main() {
    walkthrough();
    stillWindow();
    return bench::exitStatus();
}
