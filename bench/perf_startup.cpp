// Start-up as the player meets it: from spawning the program to its first drawn frame, a fresh process
// each time, beside the bare SDL program startup_bare (spawned the same way, linking the same shared
// libraries, drawing one text). Game and bare runs take turns, so a busy spell of the machine lands on
// both.
// Headless: `escape --headless --script` with a script whose one line is a screenshot; the frame is
// drawn once its picture is written, so the figure is the whole run to the program's exit. The bare
// program draws its text with the software renderer and writes it as a PNG.
// In the window (where a display exists; bench/run.sh starts Xvfb): `escape -v` until its log says
// the first frame is shown, when it is ended; the bare program says so after presenting its text.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "drawn_art.h"
#include "measure.h"

extern char** environ;

namespace {

constexpr int kRunsPerBatch = 10;
constexpr double kBudget = 1.5;
constexpr double kPicturesBudget = 1.2;
constexpr int kTimeoutMs = 20000;
const char* const kShown = "first frame shown";

// Milliseconds from spawning `args` to its first frame: in the window, the moment it writes a line
// holding kShown to standard error (it is then ended); headless, its exit, which must be a success.
// Its standard output is thrown away; anything else (a window program that ends without the line, as
// the game does when the display does not answer) ends the benchmark with what the program said.
double timeRun(const std::vector<std::string>& args, bool window) {
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) bench::fail("perf_startup: no pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const double t0 = bench::nowMs();
    const int spawned = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(err[1]);
    if (spawned != 0) bench::fail("perf_startup: cannot start " + args[0]);

    std::string said;
    bool shown = false;
    pollfd p{err[0], POLLIN, 0};
    char buf[4096];
    while (!shown) {
        if (::poll(&p, 1, kTimeoutMs) != 1) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            bench::fail("perf_startup: " + args[0] + " did not finish in " + std::to_string(kTimeoutMs / 1000) + " s:\n" + said);
        }
        const ssize_t n = ::read(err[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, static_cast<size_t>(n));
        shown = window && said.find(kShown) != std::string::npos;
    }
    const double t1 = bench::nowMs();
    if (shown) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(err[0]);
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (window ? !shown : !exited) bench::fail("perf_startup: " + args[0] + (window ? " showed no frame:\n" : " failed:\n") + said);
    return (shown ? t1 : bench::nowMs()) - t0;
}

// Game and bare runs in turn, in batches until the game's median is within the budget of the bare
// one's; `fresh()` clears what a game run leaves (its save folder) before the next. The reference may
// be another run of the game (`refName`, `budget`).
void measure(const std::string& name, bool window, const std::vector<std::string>& game,
             const std::vector<std::string>& bare, const std::function<void()>& fresh,
             const std::string& refName = "ms bare SDL", double budget = kBudget) {
    std::vector<double> g, b;
    bench::sampleUntilMet(
        [&] {
            for (int i = 0; i < kRunsPerBatch; ++i) {
                fresh();
                g.push_back(timeRun(game, window));
                b.push_back(timeRun(bare, window));
            }
        },
        [&] { return bench::median(g) <= budget * bench::median(b); });
    bench::line(name, bench::median(g), "ms", bench::median(b), refName, budget);
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    static const bench::ScratchFolder scratch("escape-perf-start");
    const fs::path& dir = scratch.path;
    const fs::path save = dir / "save", script = dir / "first-frame.txt";
    std::ofstream(script) << "screenshot " << (dir / "game.png").string() << "\n";
    auto fresh = [&] { fs::remove_all(save); };
    measure("startup.headless", false, {ESCAPE_PROGRAM, "--headless", "--script", script.string(), "--save-dir", save.string()},
            {STARTUP_BARE, "headless", (dir / "bare.png").string()}, fresh);
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        measure("startup.window", true,
                {ESCAPE_PROGRAM, "-v", "--save-dir", save.string(), "--demo-dir", (dir / "demo").string()},
                {STARTUP_BARE, "window"}, fresh);
    if (display && *display) {
        // With every look drawn (drawn_art.h) beside today's art: pictures are rasterised as they are
        // needed, so the first frame comes at most 20 % later.
        const fs::path drawn = bench::makeDrawnArt(dir / "drawn");
        measure("startup.window_with_pictures", true,
                {ESCAPE_PROGRAM, "-v", "--art", drawn.string(), "--save-dir", save.string(), "--demo-dir", (dir / "demo").string()},
                {ESCAPE_PROGRAM, "-v", "--save-dir", save.string(), "--demo-dir", (dir / "demo").string()}, fresh,
                "ms today's art", kPicturesBudget);
    } else
        std::printf("startup.window: skipped (no display; bench/run.sh runs it under Xvfb)\n");
    return bench::exitStatus();
}
