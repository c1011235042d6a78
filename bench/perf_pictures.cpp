// The pictures' costs, on the art as it will be once every look is drawn (drawn_art.h): the bytes of
// texture they may hold at 1280 x 768 and 2400 x 1440; and, where a display exists (bench/run.sh
// starts Xvfb), the real window at 1280 x 768 walking through the rooms, their close-ups and the
// items of rooms_walk.txt, each step followed by 400 ms of real time as a player's next tap would
// be: the longest display frame (each pass of the window's loop that drew, uploads included) against
// 16.7 ms, how often a picture was shown before it was ready, and the process's peak memory against
// the same walk on today's art without pictures (at most 1.2 times). Each walk runs in a process of
// its own, so that its peak is its own.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/game.h"
#include "drawn_art.h"
#include "measure.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace {

constexpr double kFrameBudgetMs = 16.7;
constexpr double kMemoryBudget = 1.2;
constexpr double kToday = 1.1;
constexpr int kStepRealMs = 400;

struct Walk {
    double maxFrameMs = 0, p99FrameMs = 0;
    double peakKb = 0;
    double notReady = 0, rasterised = 0, peakTextureMb = 0, frames = 0;
};

void must(Driver& d, const std::string& line) {
    if (auto err = d.runLine(line); !err.empty()) bench::fail("perf_pictures: " + line + ": " + err);
}

// The walk in this process; its figures.
Walk walk(const std::filesystem::path& artDir, const std::filesystem::path& saveDir) {
    GameOptions o;
    o.artDir = artDir;
    o.saveDir = saveDir;
    Game game(o);
    game.launch();
    game.finishLoading();
    Driver d(game, ESCAPE_FONT_FILE);
    platform::DesktopWindow win(game.runtime(), platform::WindowOptions{1280, 768, ESCAPE_FONT_FILE, "bench"});
    std::string err;
    if (!win.open(err)) bench::fail("perf_pictures: the window did not open: " + err);
    std::vector<double> frames;
    auto run = [&](int ms) {
        const double until = bench::nowMs() + ms;
        while (bench::nowMs() < until) {
            const uint64_t drawn = win.framesDrawn();
            const double t0 = bench::nowMs();
            win.step(false);
            const double dt = bench::nowMs() - t0;
            if (win.framesDrawn() != drawn) frames.push_back(dt);
            else SDL_Delay(1);
        }
    };
    std::ifstream script(std::string(ESCAPE_TEST_DIR) + "/scenarios/rooms_walk.txt");
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("expect", 0) == 0) continue;
        must(d, line);
        run(kStepRealMs);
    }
    Walk w;
    w.frames = static_cast<double>(frames.size());
    w.maxFrameMs = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    w.p99FrameMs = bench::percentile(frames, 99);
    const platform::SvgPictures& p = win.stage()->pictures();
    w.notReady = static_cast<double>(p.notReady());
    w.rasterised = static_cast<double>(p.rasterised());
    w.peakTextureMb = static_cast<double>(p.peakBytes()) / (1 << 20);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    w.peakKb = static_cast<double>(u.ru_maxrss);
    return w;
}

// The walk in a child process, its figures read back through a pipe.
Walk walkApart(const std::filesystem::path& artDir, const std::filesystem::path& saveDir) {
    int fd[2];
    if (::pipe(fd) != 0) bench::fail("perf_pictures: no pipe");
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) bench::fail("perf_pictures: cannot fork");
    if (pid == 0) {
        ::close(fd[0]);
        const Walk w = walk(artDir, saveDir);
        const ssize_t n = ::write(fd[1], &w, sizeof w);
        ::_exit(n == static_cast<ssize_t>(sizeof w) ? 0 : 2);
    }
    ::close(fd[1]);
    Walk w;
    const ssize_t n = ::read(fd[0], &w, sizeof w);
    ::close(fd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (n != static_cast<ssize_t>(sizeof w) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        bench::fail("perf_pictures: the walk on " + artDir.string() + " did not finish");
    return w;
}

}  // namespace

int main() {
    static const bench::ScratchFolder scratch("escape-perf-pictures");
    const std::filesystem::path drawn = bench::makeDrawnArt(scratch.path / "assets");
    for (auto [w, h] : {std::pair{1280, 768}, std::pair{2400, 1440}}) {
        const double mb = platform::StageRenderer::kPictureScreens * w * h * 4.0 / (1 << 20);
        bench::line("pictures.texture_bound_" + std::to_string(w) + "x" + std::to_string(h), mb, "MB", w * h * 4.0 / (1 << 20),
                    "MB one screen");
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("pictures.window_walk: skipped (no display; bench/run.sh runs it under Xvfb)\n");
        return bench::exitStatus();
    }
    const Walk today = walkApart(std::filesystem::path(ESCAPE_ASSET_DIR) / "art", scratch.path / "save-today");
    const Walk pictured = walkApart(drawn, scratch.path / "save-drawn");
    std::fprintf(stderr, "walk: %.0f frames drawn with pictures, %.0f today\n", pictured.frames, today.frames);
    // A software GL (Xvfb's) draws today's frames at 1280 x 768 in more than 16.7 ms already: the
    // pictures' budget is to add nothing to the longest frame (10 % for noise); the absolute figure
    // is shown beside.
    bench::line("pictures.walk_frame.max", pictured.maxFrameMs, "ms", today.maxFrameMs, "ms without pictures", kToday);
    bench::line("pictures.walk_frame.max_vs_60hz", pictured.maxFrameMs, "ms", kFrameBudgetMs, "ms a 60 Hz frame");
    bench::line("pictures.walk_frame.p99", pictured.p99FrameMs, "ms", today.p99FrameMs, "ms without pictures");
    bench::line("pictures.walk_shown_before_ready", pictured.notReady, "draws", pictured.rasterised, "pictures rasterised");
    bench::line("pictures.walk_texture_peak", pictured.peakTextureMb, "MB",
                platform::StageRenderer::kPictureScreens * 1280 * 768 * 4.0 / (1 << 20), "MB bound");
    bench::line("pictures.walk_peak_memory", pictured.peakKb / 1024, "MB", today.peakKb / 1024, "MB without pictures",
                kMemoryBudget);
    return bench::exitStatus();
}
