// Whole play headless: every driver script of tests/scenarios run through the real game, CPU time per
// second of game time (the reference is a whole core: 1,000 ms a second). And, where a display exists
// (bench/run.sh starts Xvfb), the real window sitting in a still room for 5 s: the share of a core it
// uses, beside the 5 % budget.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/driver.h"
#include "app/game.h"
#include "measure.h"
#include "platform/window.h"

namespace {

std::filesystem::path saveDir() {
    return std::filesystem::temp_directory_path() / ("escape-perf-play-" + std::to_string(::getpid()));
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
            if (std::string err = d.runLine(line); !err.empty()) {
                std::cerr << e.path().filename().string() << " line " << number << ": " << err << "\n";
                std::exit(1);
            }
            // A relaunch starts a new clock.
            gameMs += (&game.runtime() == before ? game.runtime().nowUs() - t0 : game.runtime().nowUs()) / 1000.0;
        }
        cpu += bench::cpuMs() - c0;
    }
    std::filesystem::remove_all(saveDir());
    bench::line("play.scenarios_cpu_per_game_second", cpu / (gameMs / 1000), "ms", 1000, "ms (a whole core)");
}

void stillWindow() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::cout << "window.still_room_cpu: skipped (no display; bench/run.sh runs it under Xvfb)\n";
        return;
    }
    std::filesystem::remove_all(saveDir());
    Game game(options());
    game.launch();
    Driver d(game, ESCAPE_FONT_FILE);
    for (const char* l : {"wait 17000", "tap stage.ad_interstitial.close", "tap play_btn", "tap next_btns", "idle", "wait 1000"}) {
        if (std::string err = d.runLine(l); !err.empty()) {
            std::cerr << l << ": " << err << "\n";
            std::exit(1);
        }
    }
    platform::DesktopWindow win(game.runtime(), platform::WindowOptions{1280, 768, ESCAPE_FONT_FILE, "bench"});
    std::string err;
    if (!win.open(err)) {
        std::cout << "window.still_room_cpu: skipped (" << err << ")\n";
        return;
    }
    // The first second settles the window; the next five are measured. The room's clock ticks.
    double c0 = 0, t0 = 0;
    uint64_t d0 = 0;
    game.runtime().setTimeout(1000, [&] {
        c0 = bench::cpuMs();
        t0 = bench::nowMs();
        d0 = win.framesDrawn();
    });
    game.runtime().setTimeout(6000, [&] { win.requestQuit(); });
    game.device().onExit = [&win] { win.requestQuit(); };
    win.run();
    double share = 100 * (bench::cpuMs() - c0) / (bench::nowMs() - t0);
    std::cerr << "still room: " << (win.framesDrawn() - d0) << " frames drawn in 5 s\n";
    bench::line("window.still_room_cpu", share, "%", 5, "% budget");
    std::filesystem::remove_all(saveDir());
}

}  // namespace

int main() {
    walkthrough();
    stillWindow();
    return 0;
}
