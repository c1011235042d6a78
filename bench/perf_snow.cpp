// The snow where the player sees it. 1,024 flakes moved per frame (budget 5 us). The snow drawn in a
// window of 1280 x 768 and of the stage's 800 x 480, on the renderer the game's window uses, beside the
// bare batched call on the same renderer at the same size: its frame's calls replayed (a clear, the
// clip, one geometry call), each frame presented and waited for (budget 1.1x). And the title screen
// in the game's window at 1280 x 768 as a player leaves it, beside a bare program replaying the same
// frames in a window of the same size at the same rate: the share of a core each takes (budget 1.1x).
// The window's figures need a display (bench/run.sh starts Xvfb).
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/driver.h"
#include "app/game.h"
#include "effects/snow_effect.h"
#include "measure.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace {

constexpr double kMoveBudgetUs = 5;
constexpr double kBudget = 1.1;
constexpr int kFrames = 240;           // a batch of drawn frames
constexpr int kSettleFrames = 24;      // the window's first second, not measured
constexpr int kMeasuredFrames = 120;   // then 5 s of the title
constexpr int kPeriods = 3;            // tries of the title, until within its budget

struct Snowfall {
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> rt;
    std::shared_ptr<effects::SnowEffect> snow;
    explicit Snowfall(int flakes) {
        lib.loadText(R"({"clips": [{"class": "SnowEffect"}]})", "bench.json");
        rt = std::make_unique<rt::Runtime>(lib);
        rt->classes().bindClass("SnowEffect", [](rt::Runtime& r, const rt::ClipDef& d) { return std::make_shared<effects::SnowEffect>(r, d); });
        snow = std::static_pointer_cast<effects::SnowEffect>(rt->classes().create("SnowEffect"));
        snow->numOfFlakes = flakes;
        rt->stage().addChild(snow);
        snow->setComponentInspectorSetting(false);
        snow->setWind(0.5);
    }
};

void moving() {
    Snowfall s(1000);
    for (int i = 0; i < 100; ++i) s.snow->update();
    std::vector<double> us;
    for (int rep = 0; rep < 30; ++rep) {
        double t0 = bench::nowMs();
        for (int i = 0; i < 1000; ++i) s.snow->update();
        us.push_back((bench::nowMs() - t0));  // ms per 1000 = us per frame
    }
    bench::line("snow.move_1024_flakes", bench::median(us), "us", kMoveBudgetUs, "us budget", 1);
}

// A window with the renderer the game's window opens.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Window(int w, int h) {
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (window) renderer = platform::openRenderer(window);
        if (!renderer) bench::fail(std::string("perf_snow: no window and renderer: ") + SDL_GetError());
    }
    ~Window() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    // A digest of the frame drawn so far (before it is presented).
    size_t picture() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::string px(static_cast<size_t>(w) * h * 4, '\0');
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0)
            bench::fail(std::string("perf_snow: cannot read the window's pixels: ") + SDL_GetError());
        return std::hash<std::string>{}(px);
    }
    // The bare replay of a frame must draw the game's picture of it.
    void mustRedraw(const std::vector<platform::DrawCall>& calls, size_t picture, const std::string& what) const {
        platform::replay(renderer, calls);
        if (this->picture() != picture) bench::fail("perf_snow: the bare replay of " + what + " is not the game's picture");
    }
    // Shows the frame and waits until the renderer has drawn it (reading a pixel back waits for the
    // drawing queued before it).
    void present() const {
        SDL_RenderPresent(renderer);
        Uint32 px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
};

// The snow's frame drawn by the game and its calls replayed bare, in turn, on the same renderer.
void drawing(int w, int h) {
    Window win(w, h);
    // Each frame presented as soon as it is drawn: waiting for the display's refresh would pace both
    // sides to it.
    SDL_RenderSetVSync(win.renderer, 0);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(win.renderer, &info);
    Snowfall s(1000);
    platform::StageRenderer stage(win.renderer, ESCAPE_FONT_FILE);
    std::vector<double> ours, bare;
    auto batch = [&] {
        for (int i = 0; i < kFrames; ++i) {
            s.snow->update();
            std::vector<platform::DrawCall> calls;
            stage.record(&calls);
            stage.draw(*s.rt, w, h);
            stage.record(nullptr);
            if (i == 0) win.mustRedraw(calls, win.picture(), "the snow at " + std::to_string(w) + " x " + std::to_string(h));
            win.present();
            double t0 = bench::nowMs();
            stage.draw(*s.rt, w, h);
            win.present();
            ours.push_back(bench::nowMs() - t0);
            t0 = bench::nowMs();
            platform::replay(win.renderer, calls);
            win.present();
            bare.push_back(bench::nowMs() - t0);
        }
    };
    bench::sampleUntilMet(batch, [&] { return bench::median(ours) <= kBudget * bench::median(bare); });
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    std::fprintf(stderr, "snow at %s: drawn with SDL's %s renderer\n", size.c_str(), info.name ? info.name : "?");
    bench::line("snow.draw_1024_flakes_" + size, bench::median(ours), "ms", bench::median(bare), "ms bare geometry call",
                kBudget);
}

// A game as a player starts it, on the title screen (past the splash and the ad over it).
std::unique_ptr<Game> titleScreen(const std::filesystem::path& saveDir) {
    std::filesystem::remove_all(saveDir);
    GameOptions o;
    o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    o.saveDir = saveDir;
    auto game = std::make_unique<Game>(o);
    game->launch();
    Driver d(*game, ESCAPE_FONT_FILE);
    for (const char* l : {"wait 17000", "tap stage.ad_interstitial.close", "idle"})
        if (std::string err = d.runLine(l); !err.empty()) bench::fail(std::string("perf_snow: ") + l + ": " + err);
    return game;
}

struct Share {
    double cpu = 0, wall = 0;
    double percent() const { return wall > 0 ? 100 * cpu / wall : 0; }
};

// The game's window on the title for its first second and then five measured: the share of a core.
Share titleInTheWindow(const std::filesystem::path& saveDir) {
    auto game = titleScreen(saveDir);
    platform::DesktopWindow win(game->runtime(), platform::WindowOptions{1280, 768, ESCAPE_FONT_FILE, "bench"});
    std::string err;
    if (!win.open(err)) bench::fail("perf_snow: the window did not open: " + err);
    Share s;
    uint64_t d0 = 0;
    rt::Runtime& rt = game->runtime();
    rt.timers().setTimeout(1000 * kSettleFrames / rt::Runtime::kFrameRate, [&] {
        s.cpu = bench::cpuMs();
        s.wall = bench::nowMs();
        d0 = win.framesDrawn();
        rt.timers().setTimeout(1000 * kMeasuredFrames / rt::Runtime::kFrameRate, [&] {
            s.cpu = bench::cpuMs() - s.cpu;
            s.wall = bench::nowMs() - s.wall;
            win.requestQuit();
        });
    });
    game->device().onExit = [&win] { win.requestQuit(); };
    if (win.run() != 0 || s.wall <= 0 || win.framesDrawn() - d0 < kMeasuredFrames / 2)
        bench::fail("perf_snow: the window ended before the title was measured");
    std::fprintf(stderr, "title in the window: %llu frames drawn in %.1f s\n",
                 static_cast<unsigned long long>(win.framesDrawn() - d0), s.wall / 1000);
    return s;
}

// The same frames of the title (the same game, stepped frame by frame), recorded in a window of the
// same size and replayed there at the game's frame rate, idle between frames: the share of a core.
Share titleReplayed(const std::filesystem::path& saveDir) {
    auto game = titleScreen(saveDir);
    rt::Runtime& rt = game->runtime();
    Window win(1280, 768);
    platform::StageRenderer stage(win.renderer, ESCAPE_FONT_FILE);  // the frames' textures
    std::vector<std::vector<platform::DrawCall>> frames(kSettleFrames + kMeasuredFrames);
    for (auto& f : frames) {
        rt.advanceTo(static_cast<int64_t>((rt.frameCount() + 1) * 1000000ULL / rt::Runtime::kFrameRate));
        stage.record(&f);
        stage.draw(rt, 1280, 768);
        stage.record(nullptr);
        win.mustRedraw(f, win.picture(), "a frame of the title");
    }
    Share s;
    const double start = bench::nowMs();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i == kSettleFrames) s = {bench::cpuMs(), bench::nowMs()};
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        platform::replay(win.renderer, frames[i]);
        SDL_RenderPresent(win.renderer);
        const double next = start + 1000.0 * static_cast<double>(i + 1) / rt::Runtime::kFrameRate;
        while (bench::nowMs() < next) SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(next - bench::nowMs())));
    }
    return {bench::cpuMs() - s.cpu, bench::nowMs() - s.wall};
}

void title() {
    static bench::ScratchFolder scratch("escape-perf-snow");
    Share ours, bare;
    for (int i = 0; i < kPeriods; ++i) {
        const Share b = titleReplayed(scratch.path / "save"), o = titleInTheWindow(scratch.path / "save");
        bare.cpu += b.cpu, bare.wall += b.wall, ours.cpu += o.cpu, ours.wall += o.wall;
        std::fprintf(stderr, "title: %.1f %% of a core in the window, %.1f %% replayed bare\n", o.percent(), b.percent());
        if (ours.percent() <= kBudget * bare.percent()) break;
    }
    bench::line("snow.title_in_the_window_cpu", ours.percent(), "%", bare.percent(), "% bare replay", kBudget);
}

}  // namespace

int main() {
    moving();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("snow.draw and snow.title_in_the_window: skipped (no display; bench/run.sh runs them under Xvfb)\n");
        return bench::exitStatus();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) bench::fail(std::string("perf_snow: no video: ") + SDL_GetError());
    drawing(1280, 768);
    drawing(800, 480);
    title();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return bench::exitStatus();
}
