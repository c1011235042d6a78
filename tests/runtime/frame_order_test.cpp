// The fixed order within one display frame: timers due, tweens, timelines, per-frame callbacks, drawing.
#include <functional>
#include <vector>

#include "runtime_fixture.h"

namespace {

const char* kArt = R"({"clips":[
  {"class":"Reel","frames":4,"size":[10,10]},
  {"class":"Outer","frames":2,"children":[{"name":"inner","class":"Reel"}]}
]})";

TEST(FrameOrder, TimersTweensTimelinesCallbacksThenDrawing) {
    rtt::World w(kArt);
    rtt::Trace t;
    const double frame1 = rtt::World::frameUs(1) / 1000.0;  // 41.666 ms
    auto reel = w.place("Reel");
    reel->name = "reel";
    auto o = w.box("o", 0, 0, 1, 1);
    w.rt->classes().addScript("Reel", 2, [&](rt::Clip&) { t("timeline"); });
    w.rt->timers().setTimeout(frame1, [&] { t("timer"); });
    w.rt->tweens().tween(o, {{rt::Prop::X, 1}}, frame1, rt::Ease::Default, [&] { t("tween"); });
    reel->on(rt::EventType::EnterFrame, "ef", [&](const rt::Event&) { t("enterFrame"); });
    w.rt->drawHook = [&] { t("draw"); };
    w.frames(1);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"timer", "tween", "timeline", "enterFrame", "draw"}));
    t.clear();
    w.frames(1);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"enterFrame", "draw"}));  // reel to 3: no script there
}

TEST(FrameOrder, EachStepSeesTheStepsBeforeIt) {
    rtt::World w(kArt);
    auto reel = w.place("Reel");
    auto o = w.box("o", 0, 0, 1, 1);
    w.rt->tweens().tween(o, {{rt::Prop::X, 100}}, 1000, rt::Ease::Default);
    float xInTimer = -1, xInScript = -1;
    int frameInTimer = 0, frameInCallback = 0;
    w.rt->timers().setTimeout(rtt::World::frameUs(12) / 1000.0, [&] {
        xInTimer = o->x;
        frameInTimer = reel->currentFrame();
    });
    w.rt->classes().addScript("Reel", 1, [&](rt::Clip&) { xInScript = o->x; });  // frame 13 of the run: reel back on 1
    w.stage().on(rt::EventType::EnterFrame, "ef", [&](const rt::Event&) { frameInCallback = reel->currentFrame(); });
    w.frames(12);
    EXPECT_NEAR(xInTimer, 100 * rt::ease(rt::Ease::Default, 11 / 24.0), 1e-3);  // before the tweens of frame 12
    EXPECT_EQ(frameInTimer, 4);                                                // before the timelines of frame 12
    EXPECT_NEAR(xInScript, 75, 1e-3);  // timelines after tweens: frame 12 (500 ms) value
    EXPECT_EQ(frameInCallback, 1);     // callbacks after the timelines
}

TEST(FrameOrder, ParentsTimelineMovesBeforeItsChildren) {
    rtt::World w(kArt);
    rtt::Trace t;
    w.rt->classes().addScript("Outer", 2, [&](rt::Clip& c) { t("outer" + std::to_string(c.currentFrame())); });
    w.rt->classes().addScript("Reel", 2, [&](rt::Clip& c) { t("inner" + std::to_string(c.currentFrame())); });
    w.place("Outer");
    w.frames(1);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"outer2", "inner2"}));
}

TEST(FrameOrder, EnterFrameGoesToEveryListenerOnTheStageTree) {
    rtt::World w(kArt);
    rtt::Trace t;
    auto a = w.box("a", 0, 0, 1, 1);
    auto b = w.box("b", 0, 0, 1, 1, a.get());
    auto off = std::make_shared<rt::DisplayObject>(w.rt.get());
    for (auto* o : {&w.stage(), a.get(), b.get(), off.get()})
        o->on(rt::EventType::EnterFrame, "t", [&t, o](const rt::Event&) { t(o->name); });
    w.frames(2);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"stage", "a", "b", "stage", "a", "b"}));
}

// The frame's walks skip the parts of the tree with nothing playing or listening; what they look for
// is found again after every way the tree, the playing or the listening can change.
TEST(FrameOrder, PlayingClipsAndListenersAreFoundAfterEveryChange) {
    rtt::World w(kArt);
    int heard = 0;
    auto listen = [&](rt::DisplayObject& o) { o.on(rt::EventType::EnterFrame, "ear", [&](const rt::Event&) { ++heard; }); };
    // Built off the stage, then put on it whole.
    auto holder = std::make_shared<rt::DisplayObject>(w.rt.get());
    auto mid = std::make_shared<rt::DisplayObject>(w.rt.get());
    holder->addChild(mid);
    auto reel = w.rt->classes().create("Reel");
    mid->addChild(reel);
    auto ear = std::make_shared<rt::DisplayObject>(w.rt.get());
    mid->addChild(ear);
    listen(*ear);
    auto other = w.box("other", 0, 0, 1, 1);
    w.stage().addChild(holder);
    struct Step {
        const char* what;
        std::function<void()> change;
        int frame, heard;  // the reel's frame and the calls heard after one more display frame
        bool work;         // whether the frame's walks have anything left to find
    };
    const std::vector<Step> steps = {
        {"put on the stage", [] {}, 2, 1, true},
        {"stopped", [&] { reel->stop(); }, 2, 2, true},
        {"played again", [&] { reel->play(); }, 3, 3, true},
        {"moved under another parent", [&] { other->addChild(mid); }, 4, 4, true},
        {"stopped by a goto, then a goto plays it", [&] { reel->gotoAndStop(1); reel->gotoAndPlay(2); }, 3, 5, true},
        {"stopped, and the listener gone", [&] { reel->stop(); ear->off(rt::EventType::EnterFrame, "ear"); }, 3, 5, false},
        {"listening again", [&] { listen(*ear); }, 3, 6, true},
        {"played once more", [&] { reel->play(); }, 4, 7, true},
        {"the listener destroyed", [&] { ear->destroy(); }, 1, 7, true},
        {"stopped with nothing else to find", [&] { reel->stop(); }, 1, 7, false},
        {"played", [&] { reel->play(); }, 2, 7, true},
        {"taken off the stage", [&] { other->removeChild(mid.get()); }, 2, 7, false},
        {"back on it, then destroyed", [&] { other->addChild(mid); reel->destroy(); }, 2, 7, false},
    };
    for (const auto& s : steps) {
        s.change();
        w.frames(1);
        EXPECT_EQ(reel->currentFrame(), s.frame) << s.what;
        EXPECT_EQ(heard, s.heard) << s.what;
        EXPECT_EQ(w.stage().hasFrameWork(), s.work) << s.what;
    }
    // A clip that outlives its parent has none to tell of its changes.
    auto kid = w.rt->classes().create("Reel");
    {
        auto parent = std::make_shared<rt::DisplayObject>(w.rt.get());
        parent->addChild(kid);
    }
    kid->stop();
    EXPECT_EQ(kid->parent(), nullptr);
}

}  // namespace
