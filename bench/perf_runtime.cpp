// The runtime's per-frame paths and how their cost grows with their count of items.
//
// The headline, for each path: the cost per item of one operation on one world of 1k, 4k, 16k and 64k
// items, each beside the cost at 1k. A linear path keeps its cost per item, caches and all, so its
// budget is a cost at 64k at most 1.5 times the cost at 1k.
// Beside it, the growth from n to 16 n (1k to 16k) of one operation, about 16 for a linear path (256
// for a quadratic one): in one world, and over sixteen worlds of n visited in turn, which hold as much
// memory as the one world of 16 n, so the caches favour neither side.
//
// How it is timed: a sample runs rounds of the operation until a few milliseconds have passed, and a
// figure is the median over samples of the time per operation. Every size takes one sample in turn,
// so a change in the machine's load falls on all alike; a path over its budget takes more batches of
// samples before it counts as missed, so a busy spell of a shared machine does not decide it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int kN = 1000;
constexpr int kSizes[] = {kN, 4 * kN, 16 * kN, 64 * kN};
constexpr int kSamples = 9;     // in each batch, of every size
constexpr double kSampleMs = 2;
constexpr double kBudget = 1.5;  // the cost per item at 64k against the cost at 1k
const char* kArt = R"({"clips": [{"class": "Box", "size": [10, 10], "looks": [{"fill": "#808080"}]}]})";

struct World {
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> rt;
    World() {
        lib.loadText(kArt, "bench.json");
        rt = std::make_unique<rt::Runtime>(lib);
    }
    // Takes the tree apart from the bottom up: hit_test_depth's chain of 64k levels would otherwise be
    // freed by one nested destructor a level, deeper than the stack goes.
    ~World() {
        std::vector<std::shared_ptr<rt::DisplayObject>> all{rt->stageShared()};
        for (size_t i = 0; i < all.size(); ++i)
            for (const auto& c : all[i]->children()) all.push_back(c);
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (rt::DisplayObject* parent = (*it)->parent()) parent->removeChild(it->get());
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

// Sets up a world with n items and returns its operation.
using Setup = std::function<std::function<void()>(World&, int)>;

// Worlds of n items each, and one operation on each; a round is one operation on every world.
struct Worlds {
    int n;
    std::vector<std::unique_ptr<World>> worlds;
    std::vector<std::function<void()>> ops;
    std::vector<double> samples;  // microseconds per operation
    Worlds(int count, int size, const Setup& setup) : n(size) {
        for (int i = 0; i < count; ++i) {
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
        const double t0 = bench::nowMs();
        double t = t0;
        while (rounds == 0 || t - t0 < kSampleMs) {
            round();
            ++rounds;
            t = bench::nowMs();
        }
        samples.push_back((t - t0) * 1000 / (rounds * static_cast<double>(ops.size())));
    }
    double us() const { return bench::median(samples); }
    double nsPerItem() const { return us() * 1000 / n; }
};

std::string sizeName(int n) { return std::to_string(n / 1000) + "k"; }

// The one path this process measures (every one is run in a process of its own).
std::string gOnly;
bool gReported = false;
const char* const kPaths[] = {"tweens_running", "tweens_restarting", "timers_due", "dispatch", "subscription",
                              "hit_test_depth"};

void report(const std::string& what, const Setup& setup) {
    if (!gOnly.empty() && what != gOnly) return;
    gReported = true;
    std::vector<std::unique_ptr<Worlds>> one;
    for (int n : kSizes) one.push_back(std::make_unique<Worlds>(1, n, setup));
    Worlds spread(16, kN, setup);
    Worlds& small = *one.front();
    const Worlds &at16 = *one[2], &large = *one.back();
    bench::sampleUntilMet(
        [&] {
            for (int s = 0; s < kSamples; ++s) {
                for (auto& w : one) w->sample();
                spread.sample();
            }
        },
        [&] { return large.nsPerItem() <= kBudget * small.nsPerItem(); });
    const std::string name = "runtime." + what, at1 = "ns at " + sizeName(kN);
    for (size_t i = 1; i < one.size(); ++i)
        bench::line(name + ".per_item." + sizeName(one[i]->n), one[i]->nsPerItem(), "ns", small.nsPerItem(), at1,
                    one[i].get() == &large ? kBudget : 0);
    bench::line(name + ".growth_one_world", at16.us(), "us at 16k", small.us(), "us at 1k");
    bench::line(name + ".growth_16_worlds", at16.us(), "us at 16k", spread.us(), "us at 1k in 16 worlds");
}

// Runs each path in a child process and returns the worst of their statuses; returns -1 in each
// child, which goes on to measure its path. A path measured after others would build its worlds on a
// heap they left in pieces: a tree made of scattered blocks is walked far more slowly than one made of
// fresh memory, and its figure would depend on what ran before it.
int runEachAlone() {
    int status = 0;
    for (const char* path : kPaths) {
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0) bench::fail("perf_runtime: fork failed");
        if (pid == 0) {
            gOnly = path;
            return -1;
        }
        int ws = 0;
        if (waitpid(pid, &ws, 0) != pid || !WIFEXITED(ws))
            bench::fail(std::string("perf_runtime: the run of ") + path + " did not end normally");
        status = std::max(status, WEXITSTATUS(ws));
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) gOnly = argv[1];
    else if (int status = runEachAlone(); status >= 0) return status;
    // Tweens running: a frame with n tweens under way.
    report("tweens_running", [](World& w, int n) {
        for (int i = 0; i < n; ++i) w.rt->tweens().tween(w.box(w.rt->stage(), 0, 0), {{rt::Prop::X, 100}}, 1e9);
        return [&w] { w.frame(); };
    });
    // Tweens ending and restarting: every frame n tweens end and each starts the next.
    report("tweens_restarting", [](World& w, int n) {
        auto bounce = std::make_shared<std::function<void(std::shared_ptr<rt::DisplayObject>)>>();
        *bounce = [&w, bounce](std::shared_ptr<rt::DisplayObject> o) {
            std::weak_ptr<rt::DisplayObject> weak = o;
            w.rt->tweens().tween(o, {{rt::Prop::X, o->x + 1}}, 1000.0 / rt::Runtime::kFrameRate, rt::Ease::Default, [bounce, weak] {
                if (auto s = weak.lock()) (*bounce)(s);
            });
        };
        for (int i = 0; i < n; ++i) (*bounce)(w.box(w.rt->stage(), 0, 0));
        return [&w] { w.frame(); };
    });
    // Timers due: n one-shots due in the frame, each arming the next.
    report("timers_due", [](World& w, int n) {
        auto arm = std::make_shared<std::function<void()>>();
        *arm = [&w, arm] { w.rt->timers().setTimeout(0, [arm] { (*arm)(); }); };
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
    // offset by 4 / n, so the deepest lies at (4, 4) at any depth and every level is passed once
    // on the way down and once on the way back.
    bool allocates = false;
    report("hit_test_depth", [&allocates](World& w, int n) {
        rt::DisplayObject* at = &w.rt->stage();
        const float step = 4.0f / static_cast<float>(n);
        for (int i = 0; i < n; ++i) at = w.box(*at, step, step).get();
        auto rtp = w.rt.get();
        if (rtp->input().hitTest({5, 5}) != at)
            bench::fail("hit_test_depth: the press does not reach the deepest object at depth " + std::to_string(n));
        // The first test grows the runtime's list of levels to the depth; the next allocates nothing.
        const long before = gAllocations;
        rtp->input().hitTest({5, 5});
        allocates = allocates || gAllocations != before;
        return [rtp] { rtp->input().hitTest({5, 5}); };
    });
    if (!gReported) bench::fail("perf_runtime: no path named " + gOnly);
    if (allocates) {
        std::fprintf(stderr, "hit_test_depth: a hit test allocates\n");
        ++bench::missedBudgets();
    }
    return bench::exitStatus();
}
