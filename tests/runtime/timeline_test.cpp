// Clips and timelines: frames, labels, playing and wrapping at 24 frames per second, entering a frame
// (children by span at their depth, then the frame script, then the new children's first frames),
// nested gotos and the runaway-chain cut.
#include <functional>
#include <map>
#include <utility>

#include "runtime_fixture.h"

namespace {

// Host's spans drive most tests below: frame 1 shows a, frame 2 shows a, b and c, frame 3 shows a,
// c and d. Child c is a shape, so it has no frame scripts and leaves no trace lines. Each Kid
// holds a Leaf named g, which shows how deep entering goes. Chain and Ping have no children, so
// their traces hold script lines alone.
const char* kArt = R"({"clips":[
  {"class":"Reel","frames":4,"size":[10,10],"labels":{"1":"start","3":"mid"}},
  {"class":"Late","frames":3,"labels":{"2":"two"}},
  {"class":"Still","frames":1,"size":[5,5]},
  {"class":"Host","frames":3,"size":[100,100],"children":[
     {"name":"a","class":"Kid","frames":[1,3]},
     {"name":"b","class":"Kid","frames":[2,2]},
     {"name":"c","shape":{"fill":"#ff0000"},"frames":[2,3],"width":5,"height":5},
     {"name":"d","class":"Kid","frames":[3,3]}]},
  {"class":"Kid","frames":2,"children":[{"name":"g","class":"Leaf"}]},
  {"class":"Leaf","frames":1,"size":[1,1]},
  {"class":"Pair","children":[{"name":"x","class":"Kid"},{"name":"y","class":"Kid"}]},
  {"class":"Chain","frames":5},
  {"class":"Ping","frames":3}
]})";

// A trace line for a frame script: "Class<frame>:<path from the stage>".
rt::FrameScript tracer(rtt::Trace& t, rt::Runtime& r) {
    // Trace and runtime are captured by reference, so both must still exist whenever a registered
    // script runs.
    return [&t, &r](rt::Clip& c) {
        // The frame number is read when the script runs, so a line shows where the clip stands at
        // that moment and not the frame the script was registered for.
        t(c.className() + std::to_string(c.currentFrame()) + ":" + rt::pathOf(r.stage(), c));
    };
}

// A label holds until the next one: Reel has labels on 1 and 3, so frame 2 gives "start" and frame
// 4 gives "mid". Before the first label, as on Late's frame 1, or in a clip without labels, the
// result is an empty string and not null.
TEST(Timeline, CurrentLabelIsTheLatestAtOrBeforeTheFrame) {
    struct Case {
        const char* cls;
        int frame;
        const char* label;
    } cases[] = {
        {"Reel", 1, "start"}, {"Reel", 2, "start"}, {"Reel", 3, "mid"}, {"Reel", 4, "mid"},
        {"Late", 1, ""},      {"Late", 2, "two"},   {"Late", 3, "two"}, {"Still", 1, ""},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        auto c = w.place(k.cls);
        c->gotoAndStop(k.frame);
        EXPECT_EQ(c->currentFrame(), k.frame) << k.cls;
        EXPECT_EQ(c->currentLabel(), k.label) << k.cls << " frame " << k.frame;
    }
}

TEST(Timeline, GotoByLabelAndBadTargetsAreIgnored) {
    rtt::World w(kArt);
    rtt::LogCapture log;
    auto c = w.place("Reel");
    EXPECT_EQ(c->frameOf("mid"), 3);
    // 0 can stand for "not found" because frames count from 1.
    EXPECT_EQ(c->frameOf("nope"), 0);
    c->gotoAndStop("mid");
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndPlay("start");
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_TRUE(c->isPlaying());
    // Parked on 3, away from both ends, so a bad target that was clamped to 1 or 4 would show as a
    // move.
    c->gotoAndStop(3);
    // The values lie on both sides of the valid range 1 to 4, with 0 and 5 just outside it.
    for (int bad : {0, -1, 5, 99}) {
        c->gotoAndStop(bad);
        EXPECT_EQ(c->currentFrame(), 3) << bad;
    }
    c->gotoAndStop("nope");
    EXPECT_EQ(c->currentFrame(), 3);
    // One line for each of the four bad numbers. The unknown label logs a different text, so it
    // does not add to this count.
    EXPECT_EQ(log.count("no frame"), 4);
    EXPECT_EQ(log.count("no label 'nope'"), 1);
}

TEST(Timeline, PlaysFromFrameOneAndWrapsAfterTheLast) {
    // display frames run -> frame of a 4-frame clip
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 2}, {8, 1}, {11, 4}};
    // The expected frame is n mod 4 + 1: 11 display frames leave 3 after two full rounds, which
    // gives frame 4.
    for (auto [n, frame] : cases) {
        rtt::World w(kArt);
        auto c = w.place("Reel");
        // Placing the clip uses up no display frame: it shows frame 1 and already plays before
        // time moves.
        EXPECT_EQ(c->currentFrame(), 1);
        EXPECT_TRUE(c->isPlaying());
        w.frames(n);
        EXPECT_EQ(c->currentFrame(), frame) << n << " frames";
    }
}

TEST(Timeline, TwentyFourFramesPerSecondOfVirtualTime) {
    rtt::World w(kArt);
    auto c = w.place("Reel");
    w.rt->advance(41);  // frame 1 is due at 1/24 s = 41.67 ms
    EXPECT_EQ(w.rt->frameCount(), 0u);
    EXPECT_EQ(c->currentFrame(), 1);
    // 42 ms in all, just past the 41.67 ms at which the first frame is due.
    w.rt->advance(1);
    EXPECT_EQ(w.rt->frameCount(), 1u);
    EXPECT_EQ(c->currentFrame(), 2);
    // 42 + 958 = 1000 ms. The 24th frame is due exactly then, so a due time that drifted upward
    // through rounding would lose it and give 23.
    w.rt->advance(958);  // one second in all
    EXPECT_EQ(w.rt->frameCount(), 24u);
    EXPECT_EQ(c->currentFrame(), 1);  // 24 frames of a 4-frame clip
    EXPECT_DOUBLE_EQ(w.rt->nowMs(), 1000.0);
    // A single call has to run every frame that came due in it: 11000 ms at 24 per second is 264,
    // so 240 of them run here.
    w.rt->advance(10000);
    EXPECT_EQ(w.rt->frameCount(), 264u);
}

TEST(Timeline, StoppedClipsStayAndStopInFrameScriptHolds) {
    rtt::World w(kArt);
    w.rt->classes().addScript("Reel", 2, [](rt::Clip& c) { c.stop(); });
    auto c = w.place("Reel");
    // The first display frame moves the clip to 2, where the script stops it; the other four must
    // leave it there.
    w.frames(5);
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->isPlaying());
    // play() does not enter frame 2 again. If it did, the script would stop the clip once more and
    // the next display frame would not reach 3.
    c->play();
    w.frames(1);
    EXPECT_EQ(c->currentFrame(), 3);
    auto s = w.place("Still");
    w.frames(3);
    EXPECT_EQ(s->currentFrame(), 1);  // a one-frame clip never moves
}

// A goto to the frame already shown is not a visit, so the script counts one run for three calls.
// The play state still changes, which is why the last call leaves the clip playing.
TEST(Timeline, GotoToTheShownFrameDoesNotRerunItsScript) {
    rtt::World w(kArt);
    int runs = 0;
    w.rt->classes().addScript("Reel", 3, [&](rt::Clip&) { ++runs; });
    auto c = w.place("Reel");
    c->gotoAndStop(3);
    c->gotoAndStop(3);
    c->gotoAndPlay(3);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(c->isPlaying());
}

TEST(Timeline, OnlyClipsOnTheStagePlay) {
    rtt::World w(kArt);
    auto off = w.rt->classes().create("Reel");
    // Entering by hand rules out the other reason to stand still: the clip has entered frame 1 and
    // is held back just by being off the stage.
    off->enterFirstFrame();
    w.frames(2);
    EXPECT_EQ(off->currentFrame(), 1);
}

// ---- entering a frame ----

struct SpanCase {
    // Host is first sent to "from" as setup; the goto to "to" is the step being checked.
    int from, to;
    std::vector<std::string> children;  // Host's children after the goto, bottom first
    std::vector<std::string> kept;      // the same objects as before the goto
};

TEST(EnterFrame, TimelineChildrenFollowTheirSpansAtDeclaredDepth) {
    const SpanCase cases[] = {
        {1, 2, {"a", "b", "c"}, {"a"}},
        {1, 3, {"a", "c", "d"}, {"a"}},
        {2, 3, {"a", "c", "d"}, {"a", "c"}},
        {3, 2, {"a", "b", "c"}, {"a", "c"}},
        {3, 1, {"a"}, {"a"}},
        {2, 1, {"a"}, {"a"}},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        auto host = w.place("Host");
        host->gotoAndStop(k.from);
        std::map<std::string, rt::DisplayObject*> before;
        for (const auto& ch : host->children()) before[ch->name] = ch.get();
        // These shared pointers keep removed children allocated. Without them alive() below would
        // read freed memory, and a new child could get the address of an old one and pass for it
        // in the pointer comparisons.
        std::vector<std::shared_ptr<rt::DisplayObject>> old(host->children().begin(), host->children().end());
        host->gotoAndStop(k.to);
        std::string what = std::to_string(k.from) + "->" + std::to_string(k.to);
        EXPECT_EQ(rtt::childNames(*host), k.children) << what;
        for (const auto& name : k.children) {
            bool kept = std::find(k.kept.begin(), k.kept.end(), name) != k.kept.end();
            // Identity is compared by address, since a rebuilt child would have the same name. The
            // count test comes first because before[name] would insert a null entry for an unknown
            // name.
            if (kept) EXPECT_EQ(host->child(name), before[name]) << what << " keeps " << name;
            else EXPECT_TRUE(before.count(name) == 0 || before[name] != host->child(name)) << what << " makes " << name << " fresh";
        }
        for (const auto& o : old) {
            bool stays = std::find(k.kept.begin(), k.kept.end(), o->name) != k.kept.end();
            // A child whose span ends is destroyed, not just detached: going 2->3, b is dead
            // afterwards while a and c live on.
            EXPECT_EQ(o->alive(), stays) << what << ": " << o->name;
        }
    }
}

TEST(EnterFrame, PlayingOnWrapsChildrenBackToFrameOne) {
    rtt::World w(kArt);
    auto host = w.place("Host");
    auto* a = host->child("a");
    w.frames(1);
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"a", "b", "c"}));
    w.frames(1);
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"a", "c", "d"}));
    // Playing on from 3 wraps to 1, which must drop c and d just as a goto to 1 would.
    w.frames(1);
    EXPECT_EQ(host->currentFrame(), 1);
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"a"}));
    EXPECT_EQ(host->child("a"), a);  // spans every frame: kept through the wrap
}

TEST(EnterFrame, NewTimelineChildGoesBelowScriptAddedChildren) {
    rtt::World w(kArt);
    auto host = w.place("Host");
    // Stopped, so that the goto below is the one thing that changes its frame.
    host->stop();
    auto extra = w.box("extra", 0, 0, 1, 1, host.get());
    host->gotoAndStop(3);
    // c and d are new on frame 3 and go in right above a, not at the end of the list, so what a
    // script put on top stays on top.
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"a", "c", "d", "extra"}));
}

// The order lets a frame script work on its new children before their own scripts run. For 1->2
// the trace is Host2, then b's Kid1, then Leaf1 below it; a is kept and prints nothing.
TEST(EnterFrame, ChildrenFirstThenOwnScriptThenNewChildrenFirstFrames) {
    struct Case {
        const char* what;
        int from, to;
        std::vector<std::string> trace;
    } cases[] = {
        {"place", 0, 1, {"Host1:@Host", "Kid1:@Host.a", "Leaf1:@Host.a.g"}},
        {"1->2", 1, 2, {"Host2:@Host", "Kid1:@Host.b", "Leaf1:@Host.b.g"}},
        {"1->3", 1, 3, {"Host3:@Host", "Kid1:@Host.d", "Leaf1:@Host.d.g"}},
        {"2->3", 2, 3, {"Host3:@Host", "Kid1:@Host.d", "Leaf1:@Host.d.g"}},
        {"3->1", 3, 1, {"Host1:@Host"}},  // a spans both frames: kept, not re-entered
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        rtt::Trace t;
        // Scripts are registered before placing, because placing already enters frame 1. Kid has
        // two frames and Leaf one, so the scripts beyond those are not reached.
        for (const char* cls : {"Host", "Kid", "Leaf"})
            for (int f = 1; f <= 3; ++f) w.rt->classes().addScript(cls, f, tracer(t, *w.rt));
        // Host has no name: its path is "@Host".
        std::shared_ptr<rt::Clip> host;
        // A "from" of 0 stands for no earlier frame: the trace of placing itself is compared, so
        // it is not cleared.
        if (k.from == 0) {
            host = w.place("Host");
        } else {
            host = w.place("Host");
            host->gotoAndStop(k.from);
            // Drops the lines from placing and from the setup goto, leaving those of the move
            // under test.
            t.clear();
            host->gotoAndStop(k.to);
        }
        EXPECT_EQ(t.lines, k.trace) << k.what;
    }
}

TEST(EnterFrame, ParentScriptSeesNewChildrenNotYetEntered) {
    rtt::World w(kArt);
    // enteredWhenSeen starts as true so that the check for false passes just when the script ran,
    // found b and read its state.
    bool seen = false, enteredWhenSeen = true;
    int kidFrameOne = 0;
    w.rt->classes().addScript("Host", 2, [&](rt::Clip& h) {
        auto* b = h.child("b");
        seen = b != nullptr;
        if (b) enteredWhenSeen = b->asClip()->entered();
        EXPECT_NE(h.child("c"), nullptr);   // shapes too
        EXPECT_EQ(h.child("d"), nullptr);   // not this frame
    });
    w.rt->classes().addScript("Kid", 1, [&](rt::Clip&) { ++kidFrameOne; });
    auto host = w.place("Host");
    EXPECT_EQ(kidFrameOne, 1);  // a
    host->gotoAndStop(2);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(enteredWhenSeen);
    EXPECT_EQ(kidFrameOne, 2);  // b, after Host's script
    EXPECT_TRUE(host->child("b")->asClip()->entered());
}

// x is finished with its whole subtree before y begins; entering level by level would put y's Kid1
// before x's Leaf1.
TEST(EnterFrame, NewChildrenEnterInChildOrderDepthFirst) {
    rtt::World w(kArt);
    rtt::Trace t;
    for (const char* cls : {"Pair", "Kid", "Leaf"}) w.rt->classes().addScript(cls, 1, tracer(t, *w.rt));
    w.place("Pair");
    EXPECT_EQ(t.lines, (std::vector<std::string>{"Pair1:@Pair", "Kid1:@Pair.x", "Leaf1:@Pair.x.g", "Kid1:@Pair.y", "Leaf1:@Pair.y.g"}));
}

TEST(EnterFrame, ChildMovedOffFrameOneByParentSkipsItsFirstFrameScript) {
    rtt::World w(kArt);
    rtt::Trace t;
    for (const char* cls : {"Host", "Kid", "Leaf"})
        for (int f = 1; f <= 3; ++f) w.rt->classes().addScript(cls, f, tracer(t, *w.rt));
    // Added after the tracer for the same frame, so it runs second and "Host2" is traced before b
    // moves. The goto makes frame 2 the first one b enters, so no Kid1 line appears for it, yet
    // its child g still enters normally.
    w.rt->classes().addScript("Host", 2, [](rt::Clip& h) { h.child("b")->asClip()->gotoAndStop(2); });
    auto host = w.place("Host");
    t.clear();
    host->gotoAndStop(2);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"Host2:@Host", "Kid2:@Host.b", "Leaf1:@Host.b.g"}));
}

TEST(EnterFrame, ChildDestroyedByParentScriptNeverEnters) {
    rtt::World w(kArt);
    int kidRuns = 0;
    w.rt->classes().addScript("Kid", 1, [&](rt::Clip&) { ++kidRuns; });
    // x exists by the time Pair's script runs but has not entered. The pass that enters new
    // children must therefore cope with some of them having been destroyed since they were made.
    w.rt->classes().addScript("Pair", 1, [](rt::Clip& p) { p.child("x")->destroy(); });
    auto pair = w.place("Pair");
    EXPECT_EQ(kidRuns, 1);  // y only
    EXPECT_EQ(rtt::childNames(*pair), (std::vector<std::string>{"y"}));
}

TEST(EnterFrame, ClipMadeByAScriptEntersItsFirstFrameWhenAdded) {
    // A script makes a Kid (which has a Leaf child) and adds it to the stopped Host: it enters frame 1
    // right there, inside the script. Host's own timeline children still enter after Host's script.
    struct Case {
        const char* what;
        // Each case copies make into its script, timer or handler. The copy still refers to locals
        // of the loop body below, so it has to fire before that body ends.
        std::function<void(rtt::World&, rt::Clip& host, const std::function<void()>& make)> run;
        std::vector<std::string> trace;
    } cases[] = {
        {"a frame script",
         [](rtt::World& w, rt::Clip& host, const std::function<void()>& make) {
             // Runs after the tracer on Host's frame 2, hence "Host2" before "in". The timeline
             // child b waits until this script is over, hence its lines after "out".
             w.rt->classes().addScript("Host", 2, [make](rt::Clip&) { make(); });
             host.gotoAndStop(2);
         },
         {"Host2:@Host", "in", "Kid1:@Host.made", "Leaf1:@Host.made.g", "out", "Kid1:@Host.b", "Leaf1:@Host.b.g"}},
        {"a timer",
         [](rtt::World& w, rt::Clip&, const std::function<void()>& make) {
             w.rt->timers().setTimeout(10, make);
             // 20 ms passes the timer's 10 ms but not the 41.67 ms of a display frame, so the
             // trace holds what the timer did and nothing from playing.
             w.rt->advance(20);
         },
         {"in", "Kid1:@Host.made", "Leaf1:@Host.made.g", "out"}},
        {"a click handler",
         [](rtt::World& w, rt::Clip&, const std::function<void()>& make) {
             w.stage().on(rt::EventType::Click, "make", [make](const rt::Event&) { make(); });
             w.click({700, 400});
         },
         {"in", "Kid1:@Host.made", "Leaf1:@Host.made.g", "out"}},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        rtt::Trace t;
        for (const char* cls : {"Host", "Kid", "Leaf"})
            for (int f = 1; f <= 2; ++f) w.rt->classes().addScript(cls, f, tracer(t, *w.rt));
        auto host = w.place("Host");
        host->stop();
        std::shared_ptr<rt::Clip> made;
        auto make = [&] {
            t("in");
            made = w.rt->classes().create("Kid");
            // The name has to be set before addChild, which runs the scripts at once: their trace
            // lines contain the path, and so the name.
            made->name = "made";
            host->addChild(made);
            t("out");
        };
        t.clear();
        k.run(w, *host, make);
        EXPECT_EQ(t.lines, k.trace) << k.what;
        ASSERT_NE(made, nullptr) << k.what;
        EXPECT_TRUE(made->entered()) << k.what;
        // Entered once: moving it, adding it again or entering it by hand runs nothing more.
        t.clear();
        // The clip goes from Host to the stage, off it, and back to Host, so neither a new parent
        // nor a return to the stage counts as a first entry.
        w.stage().addChild(made);
        w.stage().removeChild(made.get());
        host->addChildAt(made, 0);
        made->enterFirstFrame();
        EXPECT_EQ(t.lines, std::vector<std::string>{}) << k.what;
    }
}

// A clip made during a display frame must not also be advanced in it; b would then jump to 2
// without its frame 1 having been shown.
TEST(EnterFrame, TimelineChildPlaysFromTheNextDisplayFrame) {
    rtt::World w(kArt);
    auto host = w.place("Host");
    w.frames(1);  // Host to 2: b is made and enters frame 1 in this display frame
    auto* b = host->child("b")->asClip();
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(host->child("a")->asClip()->currentFrame(), 2);  // a played on
}

// ---- nested gotos ----

TEST(Goto, InsideAFrameScriptIsCarriedOutAtOnce) {
    rtt::World w(kArt);
    rtt::Trace t;
    w.rt->classes().addScript("Chain", 2, [&](rt::Clip& c) {
        t("2 in");
        c.gotoAndStop(4);
        t("2 out at " + std::to_string(c.currentFrame()));
    });
    w.rt->classes().addScript("Chain", 4, [&](rt::Clip& c) {
        t("4 in");
        c.gotoAndStop(5);
        t("4 out at " + std::to_string(c.currentFrame()));
    });
    w.rt->classes().addScript("Chain", 5, [&](rt::Clip&) { t("5"); });
    auto c = w.place("Chain");
    c->gotoAndStop(2);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"2 in", "4 in", "5", "4 out at 5", "2 out at 5"}));
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_FALSE(c->isPlaying());
}

// In the away-and-back case the clip shows 2 again when the first visit's script returns, yet that
// visit's 2b and 2c must stay skipped. Comparing frame numbers is thus not enough to decide
// whether to go on; the two visits have to be told apart.
TEST(Goto, ScriptThatMovesItsClipEndsTheScriptsOfTheFrameItLeft) {
    // Chain's frame 2 has three scripts; the first one, on its first run only, does the case's move.
    // Frame 3's script goes back to 2. Frame 2 is entered by a goto and by playing on.
    struct Case {
        const char* what;
        std::function<void(rt::Clip&)> move;
        std::vector<std::string> trace;
    } cases[] = {
        {"to another frame: the rest of frame 2 never runs", [](rt::Clip& c) { c.gotoAndStop(4); }, {"2a", "4"}},
        {"away and back: frame 2 runs whole on the return, the rest of the first visit stays skipped",
         [](rt::Clip& c) { c.gotoAndStop(3); }, {"2a", "3", "2a", "2b", "2c"}},
        {"to the frame it shows: not moved, the rest runs", [](rt::Clip& c) { c.gotoAndPlay(2); },
         {"2a", "2b", "2c"}},
    };
    for (const auto& k : cases)
        for (bool playing : {false, true}) {
            rtt::World w(kArt);
            rtt::Trace t;
            bool moved = false;
            w.rt->classes().addScript("Chain", 2, [&](rt::Clip& c) {
                t("2a");
                // exchange returns the old value, so the move happens on the first run alone.
                // Otherwise the away-and-back case would bounce between 2 and 3 until the depth
                // cut.
                if (!std::exchange(moved, true)) k.move(c);
            });
            w.rt->classes().addScript("Chain", 2, [&](rt::Clip&) { t("2b"); });
            w.rt->classes().addScript("Chain", 2, [&](rt::Clip&) { t("2c"); });
            w.rt->classes().addScript("Chain", 3, [&](rt::Clip& c) {
                t("3");
                c.gotoAndStop(2);
            });
            w.rt->classes().addScript("Chain", 4, [&](rt::Clip&) { t("4"); });
            auto c = w.place("Chain");
            // The clip plays once placed, so one display frame takes it from 1 to 2.
            if (playing) w.frames(1);
            else c->gotoAndStop(2);
            EXPECT_EQ(t.lines, k.trace) << k.what << (playing ? " (playing on)" : " (goto)");
        }
}

// The jump happens while a is made but not yet entered. Since a spans frame 3 too, it is kept and
// must still enter afterwards, once, although two frame entries of Host are under way.
TEST(Goto, FirstFrameScriptThatJumpsGivesTheTargetFramesChildren) {
    rtt::World w(kArt);
    int kidRuns = 0;
    w.rt->classes().addScript("Host", 1, [](rt::Clip& h) { h.gotoAndStop(3); });
    w.rt->classes().addScript("Kid", 1, [&](rt::Clip&) { ++kidRuns; });
    auto host = w.place("Host");
    EXPECT_EQ(host->currentFrame(), 3);
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(kidRuns, 2);  // a and d, once each
    EXPECT_TRUE(host->child("a")->asClip()->entered());
}

TEST(Goto, RunawayChainIsCutWithOneLogLine) {
    rtt::World w(kArt);
    rtt::LogCapture log;
    int runs = 0;
    // Frames 2 and 3 send the clip to each other, so every goto runs inside the script of the one
    // before and nothing but the depth limit ends the chain.
    w.rt->classes().addScript("Ping", 2, [&](rt::Clip& c) { ++runs; c.gotoAndStop(3); });
    w.rt->classes().addScript("Ping", 3, [&](rt::Clip& c) { ++runs; c.gotoAndStop(2); });
    auto c = w.place("Ping");
    c->gotoAndStop(2);
    // The bounds allow one run either way, so the test does not fix whether the limit counts the
    // outermost goto.
    EXPECT_LE(runs, rt::Runtime::kMaxGotoDepth + 1);
    EXPECT_GE(runs, rt::Runtime::kMaxGotoDepth - 1);
    // Counts all log lines, not just those about depth, so unwinding the cut chain must stay
    // silent too.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.count("too deep"), 1);
    // The guard is released: ordinary gotos work again.
    c->gotoAndStop(1);
    EXPECT_EQ(c->currentFrame(), 1);
    // A second runtime checks that the cut in the first one leaves no effect behind outside it.
    rtt::World w2(kArt);
    auto reel = w2.place("Reel");
    reel->gotoAndStop(4);
    EXPECT_EQ(reel->currentFrame(), 4);
}

TEST(Goto, BranchingRunawayStaysBounded) {
    // Each script jumps twice, so an uncut chain would double at every level.
    rtt::World w(kArt);
    rtt::LogCapture log;
    int runs = 0;
    auto bounce = [&](int a, int b) {
        // a and b are copied because they are parameters of bounce, gone by the time the script
        // runs; runs is shared by all three scripts.
        return [&, a, b](rt::Clip& c) {
            if (++runs > 100000) return;  // keeps a broken runtime from hanging the suite
            c.gotoAndStop(a);
            c.gotoAndStop(b);
        };
    };
    w.rt->classes().addScript("Ping", 1, bounce(2, 3));
    w.rt->classes().addScript("Ping", 2, bounce(3, 1));
    w.rt->classes().addScript("Ping", 3, bounce(1, 2));
    // Frame 1 has a bouncing script as well, so the runaway already starts inside place().
    auto c = w.place("Ping");
    // Linear in the depth limit. Cutting just the deepest goto would let each script go on to its
    // second jump, and the runs would grow like a power of two.
    EXPECT_LT(runs, 10 * rt::Runtime::kMaxGotoDepth);
    EXPECT_EQ(log.count("too deep"), 1);
    EXPECT_TRUE(c->alive());
}

}  // namespace

namespace {

TEST(EnterFrame, DeclaredDepthHoldsWhenAScriptPutAChildUnderneath) {
    rtt::World w(kArt);
    auto host = w.place("Host");
    host->stop();
    auto under = std::make_shared<rt::DisplayObject>(w.rt.get());
    under->name = "under";
    host->addChildAt(under, 0);  // a backdrop below the timeline children
    host->gotoAndStop(3);
    // Depth is kept relative to the other timeline children, not as an index. Using c's position
    // among them, 1, as an index into the list would put it between under and a.
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"under", "a", "c", "d"}));
    host->gotoAndStop(2);
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"under", "a", "b", "c"}));
    host->setChildIndex(host->child("a"), 3);  // a script moved a timeline child to the top
    host->gotoAndStop(3);                      // d (declared last) goes above c, the highest before it
    // b has left, and a stays on top where the script put it. So d is placed by c, declared just
    // before it, and not by a, which was also declared earlier but now sits higher.
    EXPECT_EQ(rtt::childNames(*host), (std::vector<std::string>{"under", "c", "d", "a"}));
}

}  // namespace

namespace {

// A frame script that adds scripts to its own frame, many at once, and to the frame before it: it runs
// on to its end, the frame's other script still runs after it, and what it added runs from the clip's
// next visit, once each, in the order added.
TEST(Timeline, ScriptsAddedByAScriptToItsFrameRunFromTheNextVisit) {
    rtt::World w(kArt);
    std::vector<int> ran;
    bool added = false;
    w.rt->classes().addScript("Reel", 2, [&](rt::Clip& c) {
        // On the second visit the script returns here and records nothing, so that visit's list
        // starts with -2.
        if (added) return;
        added = true;
        // i is captured by value, so each script records its own number and the order of running
        // can be read back.
        for (int i = 0; i < 200; ++i) w.rt->classes().addScript("Reel", 2, [&ran, i](rt::Clip&) { ran.push_back(i); });
        for (int i = 0; i < 50; ++i) w.rt->classes().addScript("Reel", 1, [&ran](rt::Clip&) { ran.push_back(1000); });
        c.stop();  // the script's captures are used after the lists of scripts have grown
        ran.push_back(-1);
    });
    // Registered before the first visit, so it belongs to that visit, unlike the 200 that the
    // script above adds during it.
    w.rt->classes().addScript("Reel", 2, [&](rt::Clip&) { ran.push_back(-2); });
    auto reel = w.place("Reel")->asClip();
    reel->gotoAndStop(2);
    EXPECT_EQ(ran, (std::vector<int>{-1, -2}));
    ran.clear();
    // Frame 1 was entered at placing, before its 50 scripts existed, so this return is their first
    // chance to run.
    reel->gotoAndStop(1);
    EXPECT_EQ(ran, std::vector<int>(50, 1000));
    ran.clear();
    reel->gotoAndStop(2);
    // One entry from the older script plus 200 added ones. It is an ASSERT because the lines below
    // index into the vector, which a shorter one would not allow.
    ASSERT_EQ(ran.size(), 201u);
    EXPECT_EQ(ran[0], -2);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ran[static_cast<size_t>(i) + 1], i);
}

}  // namespace
