// Tweens: the three easings, values at frame times, completion at the exact end, per-property
// replacement, several properties, and objects that go away.
#include <cmath>
#include <functional>

#include "runtime_fixture.h"

namespace {

const char* kArt = R"({"clips":[{"class":"Thing","size":[10,10]}]})";

struct EaseCase {
    rt::Ease ease;
    double t, expected;
};

TEST(Tweens, EasingCurves) {
    // Back-out with the usual overshoot s = 1.70158: f(t) = (t-1)^2 ((s+1)(t-1) + s) + 1, worked out by hand.
    const EaseCase cases[] = {
        {rt::Ease::Default, 0, 0},       {rt::Ease::Default, 0.25, 0.4375}, {rt::Ease::Default, 0.5, 0.75},
        {rt::Ease::Default, 0.9, 0.99},  {rt::Ease::Default, 1, 1},         {rt::Ease::Default, -1, 0},
        {rt::Ease::Default, 2, 1},       {rt::Ease::SineIn, 0, 0},          {rt::Ease::SineIn, 0.5, 1 - std::cos(M_PI / 4)},
        {rt::Ease::SineIn, 1.0 / 3, 1 - std::cos(M_PI / 6)},                {rt::Ease::SineIn, 1, 1},
        {rt::Ease::BackOut, 0, 0},       {rt::Ease::BackOut, 0.25, 0.8174096875}, {rt::Ease::BackOut, 0.5, 1.0876975},
        {rt::Ease::BackOut, 0.7, 1.08019954}, {rt::Ease::BackOut, 0.8, 1.04645056}, {rt::Ease::BackOut, 1, 1},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(rt::ease(k.ease, k.t), k.expected, 1e-9) << int(k.ease) << " at " << k.t;
    EXPECT_GT(rt::ease(rt::Ease::BackOut, 0.7), 1.0);  // back-out overshoots, then settles
    EXPECT_LT(rt::ease(rt::Ease::SineIn, 0.5), 0.5);   // ease-in starts slow
    EXPECT_GT(rt::ease(rt::Ease::Default, 0.5), 0.5);  // ease-out starts fast
}

TEST(Tweens, ValuesAtFrameTimesFollowTheEasing) {
    // A 1000 ms tween of x from 0 to 100, seen after n display frames (frame 12 is exactly 500 ms).
    const rt::Ease eases[] = {rt::Ease::Default, rt::Ease::SineIn, rt::Ease::BackOut};
    const int frames[] = {1, 6, 12, 18, 23};
    for (rt::Ease e : eases)
        for (int n : frames) {
            rtt::World w(kArt);
            auto o = w.box("o", 0, 0, 10, 10);
            w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, 1000, e);
            w.frames(n);
            double t = rtt::World::frameUs(n) / 1e6;
            EXPECT_NEAR(o->x, 100 * rt::ease(e, t), 1e-3) << int(e) << " after " << n << " frames";
        }
}

TEST(Tweens, EveryPropertyReachesItsTarget) {
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    o->alpha = 0.2f;
    w.rt->tweens().tween(o, {{rt::Prop::X, 30}, {rt::Prop::Y, -40}, {rt::Prop::ScaleX, 2}, {rt::Prop::ScaleY, 0.5f},
                    {rt::Prop::Alpha, 1}},
                300);
    w.rt->advance(150);
    EXPECT_GT(o->x, 0);
    EXPECT_LT(o->x, 30);
    EXPECT_GT(o->alpha, 0.2f);
    w.rt->advance(150);
    EXPECT_FLOAT_EQ(o->x, 30);
    EXPECT_FLOAT_EQ(o->y, -40);
    EXPECT_FLOAT_EQ(o->scaleX, 2);
    EXPECT_FLOAT_EQ(o->scaleY, 0.5f);
    EXPECT_FLOAT_EQ(o->alpha, 1);
    EXPECT_EQ(w.rt->tweens().activeTweens(), 0);
}

// A property named twice in one tween goes to its later target, beside every other property.
TEST(Tweens, PropertyNamedTwiceGoesToItsLaterTarget) {
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    const rt::Prop all[] = {rt::Prop::X, rt::Prop::Y, rt::Prop::ScaleX, rt::Prop::ScaleY, rt::Prop::Alpha};
    std::vector<rt::TweenProp> props;
    for (rt::Prop p : all) props.push_back({p, 0.25f});
    props.push_back({rt::Prop::X, 60});
    w.rt->tweens().tween(o, props, 300);
    w.rt->advance(300);
    EXPECT_FLOAT_EQ(o->x, 60);
    for (float v : {o->y, o->scaleX, o->scaleY, o->alpha}) EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST(Tweens, CompletionAtTheExactEndEvenBetweenFrames) {
    const double durations[] = {0, 10, 41.6, 500, 1000, 1100, 2345};
    for (double d : durations) {
        rtt::World w(kArt);
        auto o = w.box("o", 0, 0, 10, 10);
        std::vector<double> done;
        float xAtDone = -1;
        w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, d, rt::Ease::BackOut, [&] {
            done.push_back(w.rt->nowMs());
            xAtDone = o->x;
        });
        EXPECT_TRUE(w.rt->tweens().tweening(o.get()));
        w.rt->advance(d + 1000);
        ASSERT_EQ(done.size(), 1u) << d;
        EXPECT_DOUBLE_EQ(done[0], d) << d;
        EXPECT_FLOAT_EQ(xAtDone, 100) << d;  // exactly at the end value
        EXPECT_FALSE(w.rt->tweens().tweening(o.get()));
    }
}

TEST(Tweens, StartsFromTheCurrentValue) {
    rtt::World w(kArt);
    auto o = w.box("o", 50, 0, 10, 10);
    w.rt->tweens().tween(o, {{rt::Prop::X, 150}}, 1000, rt::Ease::Default);
    w.frames(12);
    EXPECT_NEAR(o->x, 50 + 100 * 0.75, 1e-3);
}

TEST(Tweens, NewTweenOfAPropertyReplacesTheRunningOne) {
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    rtt::Trace t;
    w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, 1000, rt::Ease::Default, [&] { t("first"); });
    w.frames(12);  // 500 ms: x = 75
    float mid = o->x;
    w.rt->tweens().tween(o, {{rt::Prop::X, 0}}, 500, rt::Ease::Default, [&] { t("second at " + std::to_string(int(w.rt->nowMs()))); });
    EXPECT_EQ(w.rt->tweens().activeTweens(), 1);
    EXPECT_FLOAT_EQ(o->x, mid);  // no jump
    w.rt->advance(2000);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"second at 1000"}));  // the replaced completion never fires
    EXPECT_FLOAT_EQ(o->x, 0);
}

TEST(Tweens, ReplacementIsPerProperty) {
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    auto other = w.box("other", 0, 0, 10, 10);
    rtt::Trace t;
    w.rt->tweens().tween(o, {{rt::Prop::X, 100}, {rt::Prop::Y, 100}}, 1000, rt::Ease::Default, [&] { t("xy"); });
    w.rt->tweens().tween(other, {{rt::Prop::X, 100}}, 1000, rt::Ease::Default, [&] { t("other"); });
    w.rt->advance(500);
    w.rt->tweens().tween(o, {{rt::Prop::X, -50}}, 200, rt::Ease::Default, [&] { t("x"); });
    w.rt->tweens().tween(o, {{rt::Prop::Alpha, 0}}, 200, rt::Ease::Default, [&] { t("alpha"); });
    EXPECT_EQ(w.rt->tweens().activeTweens(), 4);
    w.rt->advance(1000);
    // x was taken over; y, the other object's x and the alpha tween run on
    EXPECT_FLOAT_EQ(o->x, -50);
    EXPECT_FLOAT_EQ(o->y, 100);
    EXPECT_FLOAT_EQ(other->x, 100);
    EXPECT_FLOAT_EQ(o->alpha, 0);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"x", "alpha", "xy", "other"}));
}

TEST(Tweens, ManyReplacedTweensLeaveTheLastOnTime) {
    // Each replacement leaves the end of the replaced tween behind; hundreds of them are cleared away
    // without losing the ends still to come.
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    auto other = w.box("other", 0, 0, 10, 10);
    rtt::Trace t;
    w.rt->tweens().tween(other, {{rt::Prop::Y, 10}}, 700, rt::Ease::Default, [&] { t("other at " + std::to_string(int(w.rt->nowMs()))); });
    for (int i = 1; i <= 500; ++i) {
        w.rt->tweens().tween(o, {{rt::Prop::X, static_cast<float>(i)}}, 1000 - i, rt::Ease::Default,
                    [&, i] { t("o " + std::to_string(i) + " at " + std::to_string(int(w.rt->nowMs()))); });
        if (i % 50 == 0) w.rt->advance(1);
    }
    w.rt->advance(2000);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"o 500 at 509", "other at 700"}));
    EXPECT_FLOAT_EQ(o->x, 500);
}

TEST(Tweens, AReplacedTweensEndIsNotTakenForTheTweenMadeAfterIt) {
    // The replaced tween's end (at 1000 ms) is still queued when the next tween, of another object, is
    // made after a frame has passed (and before the replacing one ends): that tween runs to its own end.
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    auto other = w.box("other", 0, 0, 10, 10);
    rtt::Trace t;
    w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, 1000, rt::Ease::Default, [&] { t("replaced"); });
    w.rt->advance(100);
    w.rt->tweens().tween(o, {{rt::Prop::X, 0}}, 50, rt::Ease::Default, [&] { t("o at " + std::to_string(int(w.rt->nowMs()))); });
    w.rt->advance(40);  // past frame 3, at 125 ms
    const int made = static_cast<int>(w.rt->nowMs());
    w.rt->tweens().tween(other, {{rt::Prop::Y, 200}}, 2000, rt::Ease::Default,
                [&] { t("other at " + std::to_string(int(w.rt->nowMs()))); });
    w.rt->advance(1100);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"o at 150"}));
    EXPECT_EQ(w.rt->tweens().activeTweens(), 1);
    EXPECT_GT(other->y, 0);
    EXPECT_LT(other->y, 200);
    w.rt->advance(1000);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"o at 150", "other at " + std::to_string(made + 2000)}));
    EXPECT_FLOAT_EQ(other->y, 200);
}

TEST(Tweens, CompletionMayStartTheNextTween) {
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    std::vector<double> done;
    w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, 100, rt::Ease::Default, [&] {
        done.push_back(w.rt->nowMs());
        w.rt->tweens().tween(o, {{rt::Prop::X, 0}}, 100, rt::Ease::Default, [&] { done.push_back(w.rt->nowMs()); });
    });
    w.rt->advance(500);
    EXPECT_EQ(done, (std::vector<double>{100, 200}));
    EXPECT_FLOAT_EQ(o->x, 0);
}

TEST(Tweens, ZeroLengthTweenStartedFromACompletionEndsInTheNextFrame) {
    rtt::World w(kArt);
    auto o = w.box("o", 0, 0, 10, 10);
    std::vector<double> done;
    std::function<void()> again = [&] {
        done.push_back(w.rt->nowMs());
        if (done.size() < 1000)  // bounded, so a broken runtime cannot hang the suite
            w.rt->tweens().tween(o, {{rt::Prop::X, static_cast<float>(done.size())}}, 0, rt::Ease::Default, again);
    };
    w.rt->tweens().tween(o, {{rt::Prop::X, 0}}, 0, rt::Ease::Default, again);  // started outside any callback: ends now
    w.rt->advance(100);
    EXPECT_EQ(done, (std::vector<double>{0, rtt::World::frameUs(1) / 1000.0, rtt::World::frameUs(2) / 1000.0}));
    EXPECT_FLOAT_EQ(o->x, 2);
    EXPECT_EQ(w.rt->tweens().activeTweens(), 1);  // the fourth ends with frame 3
}

TEST(Tweens, ObjectDestroyedOrDroppedEndsTheTweenSilently) {
    for (bool destroy : {true, false}) {
        rtt::World w(kArt);
        auto o = std::make_shared<rt::DisplayObject>(w.rt.get());
        w.stage().addChild(o);
        int done = 0;
        w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, 100, rt::Ease::Default, [&] { ++done; });
        w.rt->tweens().tween(o, {{rt::Prop::Y, 100}}, 30, rt::Ease::Default, [&] { ++done; });  // ends between frames
        w.rt->advance(10);
        if (destroy) {
            o->destroy();
            EXPECT_EQ(w.rt->tweens().activeTweens(), 0);
        } else {
            w.stage().removeChild(o.get());
        }
        o.reset();
        w.rt->advance(500);
        EXPECT_EQ(done, 0) << (destroy ? "destroyed" : "dropped");
        EXPECT_EQ(w.rt->tweens().activeTweens(), 0);
    }
}

TEST(Tweens, NullTargetIsIgnored) {
    rtt::World w(kArt);
    w.rt->tweens().tween(nullptr, {{rt::Prop::X, 1}}, 100);
    EXPECT_EQ(w.rt->tweens().activeTweens(), 0);
}

}  // namespace
