// One display frame of a stage of N display objects: timelines playing, interval timers, tweens, one
// pointer event hit-tested, and (in one variant) drawing with the software renderer at 800 x 480.
// Time is per frame; the per-object figure should stay flat from 1,000 to 10,000 if cost grows linearly.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "platform/renderer.h"
#include "runtime/runtime.h"

namespace {

const char* kArt = R"json({"clips": [
  {"class": "Spinner", "frames": 8, "size": [16, 10], "labels": {"1": "a", "5": "b"},
   "looks": [{"frames": [1, 4], "fill": "#3060c0", "outline": "#ffffff", "caption": "dial"},
             {"frames": [5, 8], "fill": "#c06030", "outline": "#ffffff", "caption": "dial"}],
   "children": [{"name": "dot", "frames": [1, 4], "shape": {"fill": "#ffff00"}, "width": 4, "height": 4},
                {"name": "num", "frames": [5, 8], "text": "7", "width": 10, "height": 10, "size": 8}]},
  {"class": "Box", "size": [16, 10], "looks": [{"fill": "#406040", "outline": "#a0c0a0", "caption": "box"}]},
  {"class": "Button", "size": [16, 10], "buttonMode": true,
   "looks": [{"fill": "#804080", "caption": "tap"}]}
]})json";

int countObjects(const rt::DisplayObject& o) {
    int n = 1;
    for (const auto& c : o.children()) n += countObjects(*c);
    return n;
}

// A stage of about `n` objects in a proportionate mix, spread over the view.
struct Scene {
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> rt;
    std::vector<std::shared_ptr<rt::DisplayObject>> tweened;
    int clicks = 0;

    explicit Scene(int n) {
        lib.loadText(kArt, "bench.json");
        lib.validate();
        rt = std::make_unique<rt::Runtime>(lib);
        // Per 10 objects: 3 spinners (clip + one timeline child each), 2 boxes, 1 button, 1 text field.
        int placed = 0;
        for (int i = 0; placed < n; ++i) {
            float x = static_cast<float>((i * 18) % 790), y = static_cast<float>(((i * 18) / 790 * 12) % 470);
            std::shared_ptr<rt::DisplayObject> obj;
            switch (i % 7) {
                case 0:
                case 1:
                case 2:
                    obj = rt->classes().create("Spinner");
                    placed += 2;
                    break;
                case 3:
                case 4:
                    obj = rt->classes().create("Box");
                    placed += 1;
                    break;
                case 5: {
                    obj = rt->classes().create("Button");
                    obj->on(
                        rt::EventType::Click, "count", [this](const rt::Event&) { ++clicks; }, obj);
                    placed += 1;
                    break;
                }
                default: {
                    auto tf = std::make_shared<rt::TextField>(rt.get());
                    tf->text = "clue";
                    tf->width = 30;
                    tf->height = 12;
                    tf->size = 10;
                    obj = tf;
                    placed += 1;
                }
            }
            obj->x = x;
            obj->y = y;
            rt->stage().addChild(obj);
            if (auto* c = obj->asClip()) c->enterFirstFrame();
            if (i % 20 == 3) tweened.push_back(obj);  // one object in 20 keeps moving
            if (i % 100 == 4) {                       // one in 100 runs an interval timer
                std::weak_ptr<rt::DisplayObject> w = obj;
                rt->timers().setInterval(
                    125,
                    [w] {
                        if (auto o = w.lock()) o->alpha = o->alpha < 1 ? 1 : 0.6f;
                    },
                    obj);
            }
        }
        for (const auto& o : tweened) bounce(o, 1);
    }

    void bounce(const std::shared_ptr<rt::DisplayObject>& o, int dir) {
        std::weak_ptr<rt::DisplayObject> w = o;
        rt->tweens().tween(o, {{rt::Prop::X, o->x + dir * 20.0f}}, 700, rt::Ease::Default, [this, w, dir] {
            if (auto s = w.lock()) bounce(s, -dir);
        });
    }

    // Runs exactly one display frame (and the timers due before it), with one pointer event.
    void frame() {
        uint64_t n = rt->frameCount();
        rt::Point p{static_cast<float>((n * 37) % 800), static_cast<float>((n * 23) % 480)};
        if (n % 2 == 0)
            rt->input().pointerDown(p);
        else
            rt->input().pointerUp(p);
        rt->advanceTo(static_cast<int64_t>((n + 1) * 1000000ULL / rt::Runtime::kFrameRate));
    }
};

void report(benchmark::State& state, const Scene& s) {
    int objects = countObjects(s.rt->stage());
    state.counters["objects"] = objects;
    state.counters["per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameDrawn(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, platform::kSurfaceFormat);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    if (!ren) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        platform::StageRenderer stage(ren, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        s.rt->drawHook = [&] {
            stage.draw(*s.rt, 800, 480);
            SDL_RenderFlush(ren);
        };
        for (int i = 0; i < 48; ++i) s.frame();  // warm the text cache and let every timeline loop
        for (auto _ : state) s.frame();
        s.rt->drawHook = nullptr;
        report(state, s);
    }
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
}

void BM_FrameNoDrawing(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    for (int i = 0; i < 48; ++i) s.frame();
    for (auto _ : state) s.frame();
    report(state, s);
}

BENCHMARK(BM_FrameDrawn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNoDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
