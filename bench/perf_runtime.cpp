// The runtime's per-frame paths at n and 16 n: each figure is the time at 16 n beside the time at n,
// so a linear path has a ratio of about 16 (a quadratic one about 256).
#include <functional>
#include <memory>
#include <string>

#include "measure.h"
#include "runtime/runtime.h"

namespace {

constexpr int kN = 1000;
const char* kArt = R"({"clips": [{"class": "Box", "size": [10, 10], "looks": [{"fill": "#808080"}]}]})";

struct World {
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> rt;
    World() {
        lib.loadText(kArt, "bench.json");
        rt = std::make_unique<rt::Runtime>(lib);
    }
    std::shared_ptr<rt::DisplayObject> box(rt::DisplayObject& parent, float x, float y) {
        auto o = std::make_shared<rt::DisplayObject>(rt.get());
        o->x = x;
        o->y = y;
        o->look = rt::Look{rt::Rect{0, 0, 10, 10}};
        parent.addChild(o);
        return o;
    }
    void frame() { rt->advanceTo(static_cast<int64_t>((rt->frameCount() + 1) * 1000000ULL / rt::Runtime::kFrameRate)); }
};

// Median time of `op` in microseconds, after `setup` built a world of size n.
double timeAt(int n, const std::function<std::function<void()>(World&, int)>& setup, int reps = 15) {
    std::vector<double> samples;
    for (int r = 0; r < reps; ++r) {
        World w;
        auto op = setup(w, n);
        op();  // warm
        double t0 = bench::nowMs();
        op();
        samples.push_back((bench::nowMs() - t0) * 1000);
    }
    return bench::median(samples);
}

void report(const std::string& what, const std::function<std::function<void()>(World&, int)>& setup) {
    double small = timeAt(kN, setup), large = timeAt(16 * kN, setup);
    bench::line("runtime." + what + "." + std::to_string(16 * kN), large, "us", small, "us at " + std::to_string(kN));
}

}  // namespace

int main() {
    // Tweens running: a frame with n tweens under way.
    report("tweens_running", [](World& w, int n) {
        for (int i = 0; i < n; ++i) w.rt->tween(w.box(w.rt->stage(), 0, 0), {{rt::Prop::X, 100}}, 100000);
        return [&w] { w.frame(); };
    });
    // Tweens ending and restarting: every frame n tweens end and each starts the next.
    report("tweens_restarting", [](World& w, int n) {
        auto bounce = std::make_shared<std::function<void(std::shared_ptr<rt::DisplayObject>)>>();
        *bounce = [&w, bounce](std::shared_ptr<rt::DisplayObject> o) {
            std::weak_ptr<rt::DisplayObject> weak = o;
            w.rt->tween(o, {{rt::Prop::X, o->x + 1}}, 1000.0 / rt::Runtime::kFrameRate, rt::Ease::Default, [bounce, weak] {
                if (auto s = weak.lock()) (*bounce)(s);
            });
        };
        for (int i = 0; i < n; ++i) (*bounce)(w.box(w.rt->stage(), 0, 0));
        return [&w] { w.frame(); };
    });
    // Timers due: n one-shots due in the frame, each arming the next.
    report("timers_due", [](World& w, int n) {
        auto arm = std::make_shared<std::function<void()>>();
        *arm = [&w, arm] { w.rt->setTimeout(0, [arm] { (*arm)(); }); };
        for (int i = 0; i < n; ++i) (*arm)();
        return [&w] { w.frame(); };
    });
    // Event dispatch: one event to n listeners.
    report("dispatch", [](World& w, int n) {
        auto target = w.box(w.rt->stage(), 0, 0);
        auto count = std::make_shared<long>(0);
        for (int i = 0; i < n; ++i)
            target->on(rt::EventType::Click, "k" + std::to_string(i), [count](const rt::Event&) { ++*count; });
        return [target] {
            rt::Event e{rt::EventType::Click, target.get(), target.get()};
            target->dispatch(e);
        };
    });
    // Subscription: n listeners under n keys, each key asked twice (the second changes nothing).
    report("subscription", [](World& w, int n) {
        auto keys = std::make_shared<std::vector<std::string>>();
        for (int i = 0; i < n; ++i) keys->push_back("handler" + std::to_string(i));
        auto rtp = w.rt.get();
        return [rtp, keys] {
            auto target = std::make_shared<rt::DisplayObject>(rtp);
            for (int pass = 0; pass < 2; ++pass)
                for (const auto& k : *keys) target->on(rt::EventType::Click, k, [](const rt::Event&) {});
        };
    });
    // Hit testing through n nested objects to the deepest one.
    report("hit_test_depth", [](World& w, int n) {
        rt::DisplayObject* at = &w.rt->stage();
        for (int i = 0; i < n; ++i) at = w.box(*at, 0.001f, 0.001f).get();
        auto rtp = w.rt.get();
        return [rtp] {
            for (int i = 0; i < 10; ++i) rtp->hitTest({5, 5});
        };
    });
    return 0;
}
