// Timers: one-shots and intervals in milliseconds of the virtual clock, at their exact time.
#include <functional>

#include "runtime_fixture.h"

namespace {

const char* kArt = R"({"clips":[{"class":"Thing","size":[10,10]}]})";

TEST(Timers, OneShotFiresOnceAtItsExactTime) {
    const double delays[] = {0, 1, 10, 41.5, 100, 1100, 2999.5};
    for (double d : delays) {
        rtt::World w(kArt);
        std::vector<double> at;
        w.rt->timers().setTimeout(d, [&] { at.push_back(w.rt->nowMs()); });
        EXPECT_EQ(w.rt->timers().pendingTimeouts(), 1);
        w.rt->advance(d + 5000);
        ASSERT_EQ(at.size(), 1u) << d;
        EXPECT_DOUBLE_EQ(at[0], d) << d;  // between frames too
        EXPECT_EQ(w.rt->timers().pendingTimeouts(), 0);
    }
}

TEST(Timers, NotFiredBeforeItsTime) {
    rtt::World w(kArt);
    int n = 0;
    w.rt->timers().setTimeout(100, [&] { ++n; });
    w.rt->advance(99.9);
    EXPECT_EQ(n, 0);
    w.rt->advance(0.1);
    EXPECT_EQ(n, 1);
}

TEST(Timers, IntervalKeepsItsPhaseWhateverTheSteps) {
    const double steps[] = {1000, 1, 7, 37, 41.6667, 99.9, 250, 333};
    for (double step : steps) {
        rtt::World w(kArt);
        std::vector<double> at;
        w.rt->timers().setInterval(100, [&] { at.push_back(w.rt->nowMs()); });
        while (w.rt->nowMs() < 1000 - 1e-9) w.rt->advance(std::min(step, 1000 - w.rt->nowMs()));
        ASSERT_EQ(at.size(), 10u) << "step " << step;
        for (size_t i = 0; i < at.size(); ++i) EXPECT_DOUBLE_EQ(at[i], 100.0 * (i + 1)) << "step " << step;
    }
}

TEST(Timers, IntervalOutOfStepWithTheFrames) {
    // 30 ms does not divide a frame (41.67 ms): each tick still comes at its own time.
    rtt::World w(kArt);
    std::vector<double> at;
    w.rt->timers().setInterval(30, [&] { at.push_back(w.rt->nowMs()); });
    w.rt->advance(100);
    EXPECT_EQ(at, (std::vector<double>{30, 60, 90}));
}

TEST(Timers, EarliestFirstAndCreationOrderOnTies) {
    rtt::World w(kArt);
    rtt::Trace t;
    w.rt->timers().setTimeout(30, [&] { t("a30"); });
    w.rt->timers().setTimeout(10, [&] { t("b10"); });
    w.rt->timers().setTimeout(20, [&] { t("c20"); });
    w.rt->timers().setTimeout(20, [&] { t("d20"); });
    w.rt->timers().setInterval(15, [&] { t("i" + std::to_string(int(w.rt->nowMs()))); });
    w.rt->advance(31);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"b10", "i15", "c20", "d20", "a30", "i30"}));
}

TEST(Timers, ClearedTimersNeverFire) {
    rtt::World w(kArt);
    int a = 0, b = 0;
    auto ta = w.rt->timers().setTimeout(50, [&] { ++a; });
    auto tb = w.rt->timers().setInterval(50, [&] { ++b; });
    EXPECT_TRUE(w.rt->timers().timerActive(ta));
    w.rt->timers().clearTimer(ta);
    w.rt->advance(120);
    EXPECT_EQ(b, 2);
    w.rt->timers().clearTimer(tb);
    w.rt->timers().clearTimer(tb);  // twice is harmless
    w.rt->timers().clearTimer(0);   // "no timer"
    w.rt->advance(1000);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(w.rt->timers().timerActive(ta));
    EXPECT_FALSE(w.rt->timers().timerActive(tb));
}

TEST(Timers, IntervalCanClearItselfInItsCallback) {
    rtt::World w(kArt);
    int n = 0;
    rt::TimerId id = 0;
    id = w.rt->timers().setInterval(10, [&] {
        if (++n == 3) w.rt->timers().clearTimer(id);
    });
    w.rt->advance(200);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(w.rt->timers().timerActive(id));
}

TEST(Timers, OneShotIsDetachedBeforeItFires) {
    rtt::World w(kArt);
    rt::TimerId id = 0;
    bool activeInside = true;
    int pendingInside = -1, rearmed = 0;
    id = w.rt->timers().setTimeout(10, [&] {
        activeInside = w.rt->timers().timerActive(id);
        pendingInside = w.rt->timers().pendingTimeouts();
        w.rt->timers().clearTimer(id);  // clearing itself is harmless
        w.rt->timers().setTimeout(10, [&] { ++rearmed; });  // and it may arm a new one
    });
    w.rt->advance(15);
    EXPECT_FALSE(activeInside);
    EXPECT_EQ(pendingInside, 0);
    EXPECT_EQ(rearmed, 0);
    w.rt->advance(5);
    EXPECT_EQ(rearmed, 1);
}

TEST(Timers, TimerSetInsideACallbackRunsOnItsOwnSchedule) {
    rtt::World w(kArt);
    std::vector<double> at;
    w.rt->timers().setTimeout(10, [&] {
        w.rt->timers().setTimeout(0, [&] { at.push_back(w.rt->nowMs()); });  // not in this instant: display frame 1
        w.rt->timers().setTimeout(5, [&] { at.push_back(w.rt->nowMs()); });
    });
    w.rt->advance(100);
    EXPECT_EQ(at, (std::vector<double>{15, rtt::World::frameUs(1) / 1000.0}));
}

TEST(Timers, ZeroDelayFromACallbackRunsInTheNextDisplayFrame) {
    // Armed at the instant of display frame 1 (or between frames 0 and 1): runs in the timer step of the
    // next display frame, not in the instant that armed it.
    const double frame1 = rtt::World::frameUs(1) / 1000.0, frame2 = rtt::World::frameUs(2) / 1000.0;
    const char* art = R"({"clips":[{"class":"Reel","frames":4}]})";
    struct Case {
        const char* what;
        std::function<void(rtt::World&, const std::function<void()>& arm)> from;
        double at;
    } cases[] = {
        {"a timer between frames",
         [](rtt::World& w, const std::function<void()>& arm) { w.rt->timers().setTimeout(10, arm); }, frame1},
        {"a timer on a frame",
         [frame1](rtt::World& w, const std::function<void()>& arm) { w.rt->timers().setTimeout(frame1, arm); }, frame2},
        {"a tween's end between frames",
         [](rtt::World& w, const std::function<void()>& arm) {
             w.rt->tweens().tween(w.box("o", 0, 0, 1, 1), {{rt::Prop::X, 1}}, 10, rt::Ease::Default, arm);
         },
         frame1},
        {"a frame script", [](rtt::World& w, const std::function<void()>& arm) {
             w.rt->classes().addScript("Reel", 2, [arm](rt::Clip&) { arm(); });
             w.place("Reel");
         },
         frame2},
        {"a per-frame callback", [](rtt::World& w, const std::function<void()>& arm) {
             w.stage().on(rt::EventType::EnterFrame, "once", [&w, arm](const rt::Event&) {
                 w.stage().off(rt::EventType::EnterFrame, "once");
                 arm();
             });
         },
         frame2},
    };
    for (const auto& k : cases) {
        rtt::World w(art);
        std::vector<double> at;
        k.from(w, [&] { w.rt->timers().setTimeout(0, [&] { at.push_back(w.rt->nowMs()); }); });
        w.rt->advance(200);
        EXPECT_EQ(at, std::vector<double>{k.at}) << k.what;
    }
}

TEST(Timers, ZeroDelayTimerThatRearmsItselfRunsOnceAFrame) {
    rtt::World w(kArt);
    std::vector<double> at;
    std::function<void()> tick = [&] {
        at.push_back(w.rt->nowMs());
        if (at.size() < 1000) w.rt->timers().setTimeout(0, tick);  // bounded, so a broken runtime cannot hang the suite
    };
    w.rt->timers().setTimeout(0, tick);  // armed outside any callback: runs now
    w.rt->advance(100);
    EXPECT_EQ(at, (std::vector<double>{0, rtt::World::frameUs(1) / 1000.0, rtt::World::frameUs(2) / 1000.0}));
}

TEST(Timers, OwnedTimersDieWithTheirOwner) {
    rtt::World w(kArt);
    auto owner = w.box("owner", 0, 0, 1, 1);
    auto child = w.box("child", 0, 0, 1, 1, owner.get());
    int a = 0, b = 0, c = 0;
    auto ta = w.rt->timers().setTimeout(50, [&] { ++a; }, owner);
    auto tb = w.rt->timers().setInterval(20, [&] { ++b; }, child);
    w.rt->timers().setInterval(20, [&] { ++c; });
    w.rt->advance(30);
    owner->destroy();
    EXPECT_FALSE(w.rt->timers().timerActive(ta));
    EXPECT_FALSE(w.rt->timers().timerActive(tb));  // owned by something below the destroyed object
    w.rt->advance(100);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 6);
}

TEST(Timers, OwnerDroppedWithoutDestroySilencesTheTimer) {
    rtt::World w(kArt);
    int n = 0;
    auto owner = std::make_shared<rt::DisplayObject>(w.rt.get());
    w.rt->timers().setInterval(10, [&] { ++n; }, owner);
    owner.reset();
    w.rt->advance(100);
    EXPECT_EQ(n, 0);
}

TEST(Timers, ArmedFromOutsideAfterTheClockHasRunIsDueAtOnce) {
    // The clock has looked ahead to the next frame already, and a later timer is pending: a zero delay
    // armed now (from input, say) still runs at this very time, whether that is a frame's time or not.
    const double frame3 = rtt::World::frameUs(3) / 1000.0;
    const double stops[] = {frame3, frame3 + 10};
    for (double at : stops) {
        rtt::World w(kArt);
        w.rt->timers().setTimeout(5000, [] {});
        w.rt->advance(at);
        std::vector<double> timer, tween;
        w.rt->timers().setTimeout(0, [&] { timer.push_back(w.rt->nowMs()); });
        w.rt->tweens().tween(w.box("o", 0, 0, 1, 1), {{rt::Prop::X, 1}}, 0, rt::Ease::Default,
                    [&] { tween.push_back(w.rt->nowMs()); });
        w.rt->advance(0);
        EXPECT_EQ(timer, std::vector<double>{at}) << at;
        EXPECT_EQ(tween, std::vector<double>{at}) << at;
    }
}

TEST(Timers, ManyClearedTimersLeaveTheRestOnTime) {
    // Hundreds of timers armed out of order and mostly cleared, some of the clearing done by a timer
    // while the others due in its frame wait: each survivor fires once, at its time, earliest first
    // and in the order armed on ties.
    rtt::World w(kArt);
    std::vector<std::pair<double, int>> fired, expected;
    std::vector<rt::TimerId> ids;
    auto arm = [&](double ms, int tag) {
        return w.rt->timers().setTimeout(ms, [&, tag] { fired.push_back({w.rt->nowMs(), tag}); });
    };
    for (int i = 0; i < 300; ++i) {
        double due = 1 + (i * 37) % 150;  // two timers at each time, the order scrambled
        ids.push_back(arm(due, i));
        if (i % 3 == 0) expected.push_back({due, i});
    }
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) w.rt->timers().clearTimer(ids[i]);
    w.rt->timers().setTimeout(20.5, [&] {
        for (int k = 0; k < 500; ++k) w.rt->timers().clearTimer(arm(1, -1));
    });
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    w.rt->advance(1000);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(w.rt->timers().pendingTimeouts(), 0);
}

TEST(Clock, AdvanceUntilStopsWhenDone) {
    rtt::World w(kArt);
    bool fired = false;
    w.rt->timers().setTimeout(123, [&] { fired = true; });
    EXPECT_TRUE(w.rt->advanceUntil([&] { return fired; }, 1000));
    EXPECT_DOUBLE_EQ(w.rt->nowMs(), 123);
    EXPECT_FALSE(w.rt->advanceUntil([] { return false; }, 50));
    EXPECT_DOUBLE_EQ(w.rt->nowMs(), 173);
}

}  // namespace
