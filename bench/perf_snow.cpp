// The snow: 1,024 flakes moved per frame; and the largest flake count the software renderer draws at
// 800 x 480 within a display frame (16.7 ms), beside a bare SDL program drawing the same quads in one
// batched call (the same geometry replayed).
#include <SDL.h>

#include <memory>

#include "effects/snow_effect.h"
#include "measure.h"
#include "platform/renderer.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

struct Snowfall {
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> rt;
    std::shared_ptr<effects::SnowEffect> snow;
    explicit Snowfall(int flakes) {
        lib.loadText(R"({"clips": [{"class": "SnowEffect"}]})", "bench.json");
        rt = std::make_unique<rt::Runtime>(lib);
        rt->bindClass("SnowEffect", [](rt::Runtime& r, const rt::ClipDef& d) { return std::make_shared<effects::SnowEffect>(r, d); });
        snow = std::static_pointer_cast<effects::SnowEffect>(rt->create("SnowEffect"));
        snow->numOfFlakes = flakes;
        rt->stage().addChild(snow);
        snow->setComponentInspectorSetting(false);
        snow->setWind(0.5);
    }
};

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, platform::kSurfaceFormat);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(surface);
    }
};

// Median time to draw one frame of `flakes` flakes: ours (the whole stage) and the bare replay of the
// same calls.
std::pair<double, double> drawMs(int flakes) {
    Snowfall s(flakes);
    Canvas cv;
    platform::StageRenderer stage(cv.ren, "/nonexistent-font-not-needed.ttf");
    std::vector<double> ours, bare;
    for (int i = 0; i < 24; ++i) {
        s.snow->update();
        std::vector<platform::DrawCall> calls;
        stage.record(&calls);
        stage.draw(*s.rt, 800, 480);
        SDL_RenderFlush(cv.ren);
        stage.record(nullptr);
        double t0 = bench::nowMs();
        stage.draw(*s.rt, 800, 480);
        SDL_RenderFlush(cv.ren);
        ours.push_back(bench::nowMs() - t0);
        t0 = bench::nowMs();
        platform::replay(cv.ren, calls);
        SDL_RenderFlush(cv.ren);
        bare.push_back(bench::nowMs() - t0);
    }
    return {bench::median(ours), bench::median(bare)};
}

// The largest count whose frame is drawn within 16.7 ms (to about 2 %).
int largestWithinFrame(bool bareDraw) {
    auto fits = [&](int n) {
        auto [ours, bare] = drawMs(n);
        return (bareDraw ? bare : ours) <= kFrameMs;
    };
    int lo = 1024, hi = 1024;
    while (fits(hi)) lo = hi, hi *= 2;
    while (hi - lo > lo / 50) {
        int mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    {
        Snowfall s(1000);
        for (int i = 0; i < 100; ++i) s.snow->update();
        std::vector<double> us;
        for (int rep = 0; rep < 30; ++rep) {
            double t0 = bench::nowMs();
            for (int i = 0; i < 1000; ++i) s.snow->update();
            us.push_back((bench::nowMs() - t0));  // ms per 1000 = us per frame
        }
        bench::line("snow.move_1024_flakes", bench::median(us), "us", 5, "us budget");
    }
    {
        auto [ours, bare] = drawMs(1000);
        bench::line("snow.draw_1024_flakes", ours, "ms", bare, "ms bare SDL");
        auto [o100, b100] = drawMs(100000);
        bench::line("snow.draw_100000_flakes", o100, "ms", b100, "ms bare SDL");
    }
    int ours = largestWithinFrame(false), bare = largestWithinFrame(true);
    bench::line("snow.flakes_within_16.7ms", ours, "flakes", bare, "flakes bare SDL");
    bench::line("snow.flakes_within_16.7ms_budget", ours, "flakes", 100000, "flakes budget");
    return 0;
}
