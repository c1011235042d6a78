// The runtime's per-frame paths at n and 16 n: each figure is the time at 16 n beside the time at n,
// so a linear path has a ratio of about 16 (a quadratic one about 256).
//
// How it is timed, and why:
// - One operation at n takes tens of microseconds, so a sample runs rounds of it until a few
//   milliseconds have passed, and the figure is the median over samples of the time per operation.
//   Samples at n and 16 n alternate, so a change in the machine's load falls on both alike.
// - Memory is the same at both sizes: n is measured on sixteen worlds of n, visited in turn, against
//   one world of 16 n. One world of n alone stays in the core's own cache between operations while one
//   of 16 n does not, which would count the cache, not the path, as growth.
// - Each operation does the same work per item at either size.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "measure.h"
#include "runtime/runtime.h"

// Every allocation is counted, so the hit test can show it allocates nothing.
static long gAllocations = 0;
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kN = 1000, kLarge = 16 * kN;
constexpr int kSamples = 15;
constexpr double kSampleMs = 3;
constexpr int kMaxRounds = 64;  // keeps the long tweens of tweens_running under way throughout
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

using Setup = std::function<std::function<void()>(World&, int)>;

// Worlds of size n holding 16 n items between them, each with its operation.
struct Size {
    int n;
    std::vector<std::unique_ptr<World>> worlds;
    std::vector<std::function<void()>> ops;
    std::vector<double> samples;  // microseconds per operation
    Size(int size, const Setup& setup) : n(size) {
        for (int i = 0; i < kLarge / n; ++i) {
            worlds.push_back(std::make_unique<World>());
            ops.push_back(setup(*worlds.back(), n));
        }
        round();  // warm
    }
    void round() {
        for (auto& op : ops) op();
    }
    void sample() {
        int rounds = 0;
        double t0 = bench::nowMs(), t = t0;
        while (rounds < kMaxRounds && (rounds == 0 || t - t0 < kSampleMs)) {
            round();
            ++rounds;
            t = bench::nowMs();
        }
        samples.push_back((t - t0) * 1000 / (rounds * static_cast<double>(ops.size())));
    }
};

// The one figure asked for on the command line, or every figure.
std::string gOnly;

void report(const std::string& what, const Setup& setup) {
    if (!gOnly.empty() && what != gOnly) return;
    Size small(kN, setup), large(kLarge, setup);
    for (int s = 0; s < kSamples; ++s) {
        small.sample();
        large.sample();
    }
    bench::line("runtime." + what + "." + std::to_string(kLarge), bench::median(large.samples), "us",
                bench::median(small.samples), "us at " + std::to_string(kN));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) gOnly = argv[1];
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
    // Subscription: n listeners under n keys, each key asked twice (the second changes nothing). The
    // new target replaces the one the last operation made, which goes now. Keys are all one length.
    report("subscription", [](World& w, int n) {
        auto keys = std::make_shared<std::vector<std::string>>();
        for (int i = 0; i < n; ++i) {
            char k[32];
            std::snprintf(k, sizeof k, "handler%05d", i);
            keys->push_back(k);
        }
        auto rtp = w.rt.get();
        auto held = std::make_shared<std::shared_ptr<rt::DisplayObject>>();
        return [rtp, keys, held] {
            auto target = std::make_shared<rt::DisplayObject>(rtp);
            for (int pass = 0; pass < 2; ++pass)
                for (const auto& k : *keys) target->on(rt::EventType::Click, k, [](const rt::Event&) {});
            *held = std::move(target);
        };
    });
    // Hit testing through n nested objects to the deepest one, which takes the press: each level is
    // offset by 4 / n, so the deepest lies at (4, 4) at either depth and every level is passed once
    // on the way down and once on the way back.
    bool allocates = false;
    report("hit_test_depth", [&allocates](World& w, int n) {
        rt::DisplayObject* at = &w.rt->stage();
        const float step = 4.0f / static_cast<float>(n);
        for (int i = 0; i < n; ++i) at = w.box(*at, step, step).get();
        auto rtp = w.rt.get();
        if (rtp->hitTest({5, 5}) != at) {
            std::fprintf(stderr, "hit_test_depth: the press does not reach the deepest object at depth %d\n", n);
            std::exit(1);
        }
        // The first test grows the runtime's list of levels to the depth; the next allocates nothing.
        const long before = gAllocations;
        rtp->hitTest({5, 5});
        allocates = allocates || gAllocations != before;
        return [rtp] { rtp->hitTest({5, 5}); };
    });
    if (allocates) {
        std::fprintf(stderr, "hit_test_depth: a hit test allocates\n");
        return 1;
    }
    return 0;
}
