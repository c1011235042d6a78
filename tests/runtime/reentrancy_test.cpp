// Destruction and change during dispatch: a listener removed in its own callback, a handler that destroys
// its own clip, a frame script that jumps or destroys, a tween whose object is gone, and everything a
// destroyed clip owns (timers, tweens, listeners, including those it put on the stage) cancelled.
#include <utility>

#include "runtime_fixture.h"

namespace {

// Placed at 100,100 the Panel has its btn from 110 to 160 on both axes, so a click at 120,120
// lands on the button. In Host, a lives through all three frames, b only on frame 2 and d only on
// frame 3, so going to frame 2 creates b and going on to frame 3 ends it while a stays. Change
// these spans and the tests of owned things lose their meaning.
const char* kArt = R"({"clips":[
  {"class":"Button","size":[50,50]},
  {"class":"Panel","size":[200,200],"children":[{"name":"btn","class":"Button","x":10,"y":10}]},
  {"class":"Host","frames":3,"children":[
     {"name":"a","class":"Button","frames":[1,3]},
     {"name":"b","class":"Panel","frames":[2,2]},
     {"name":"d","class":"Button","frames":[3,3]}]},
  {"class":"Jumper","frames":4}
]})";

// Dispatches straight to the target, with no pointer position or display frame involved, so a test
// controls exactly how many dispatches there are.
void fire(rt::EventTarget& target, rt::EventType type = rt::EventType::Activate) {
    rt::Event e{type};
    target.dispatch(e);
}

// Taking out the first entry in mid-dispatch must not make the loop step over the next one:
// "always" is heard in the first dispatch as well as in the second.
TEST(Reentrancy, ListenerRemovedInItsOwnCallback) {
    rtt::World w(kArt);
    rtt::Trace t;
    auto& s = w.stage();
    s.on(rt::EventType::Activate, "once", [&](const rt::Event&) {
        t("once");
        s.off(rt::EventType::Activate, "once");
    });
    s.on(rt::EventType::Activate, "always", [&](const rt::Event&) { t("always"); });
    fire(s);
    fire(s);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"once", "always", "always"}));
}

// The only listener removes itself, which empties the list, then goes on with what it holds: its
// callable must outlive the call (the list is compacted after the dispatch, not under it).
TEST(Reentrancy, ListenerRemovingItselfKeepsItsCallableUntilItReturns) {
    rtt::World w(kArt);
    rtt::Trace t;
    auto target = std::make_shared<rt::DisplayObject>(w.rt.get());
    // The callable holds its own copy of this pointer. If off() freed the callable at once, the
    // read of the label after it would touch freed memory.
    auto label = std::make_shared<std::string>("still held after off");
    target->on(rt::EventType::Activate, "self", [&t, &target, label](const rt::Event&) {
        target->off(rt::EventType::Activate, "self");
        t(*label);
    });
    fire(*target);
    // The second dispatch finds no listener, hence one line in the trace for two calls.
    fire(*target);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"still held after off"}));
    EXPECT_FALSE(target->hasAny(rt::EventType::Activate));
}

// Each case gets a fresh world with three listeners in a fixed order. The first one changes the
// list while it is being walked, and a second dispatch then shows what the list has settled to.
TEST(Reentrancy, ChangesToTheListDuringDispatch) {
    struct Case {
        const char* what;
        std::function<void(rt::EventTarget&, rtt::Trace&)> first;  // what the first listener does
        std::vector<std::string> firstDispatch, secondDispatch;
    } cases[] = {
        {"removes a later listener: skipped at once",
         [](rt::EventTarget& s, rtt::Trace&) { s.off(rt::EventType::Activate, "second"); },
         {"first", "third"}, {"first", "third"}},
        {"adds a listener: it runs from the next dispatch",
         [](rt::EventTarget& s, rtt::Trace& t) {
             // In the second dispatch this subscribes "new" again, but the key is taken by then,
             // so the trace has it once.
             s.on(rt::EventType::Activate, "new", [&t](const rt::Event&) { t("new"); });
         },
         {"first", "second", "third"}, {"first", "second", "third", "new"}},
        {"removes and re-adds a later key: the new one waits",
         [once = true](rt::EventTarget& s, rtt::Trace& t) mutable {
             // Lets the change happen in the first dispatch only. Repeated in the second, it would
             // replace the listener again and the new one would still be waiting, never heard.
             if (std::exchange(once, false)) {
                 s.off(rt::EventType::Activate, "second");
                 s.on(rt::EventType::Activate, "second", [&t](const rt::Event&) { t("second'"); });
             }
         },
         {"first", "third"}, {"first", "third", "second'"}},
        {"subscribes an existing key again: nothing changes",
         [](rt::EventTarget& s, rtt::Trace& t) {
             // The subscription already there wins: the replacement callable is dropped, and
             // third' shows up in neither trace.
             s.on(rt::EventType::Activate, "third", [&t](const rt::Event&) { t("third'"); });
         },
         {"first", "second", "third"}, {"first", "second", "third"}},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        rtt::Trace t;
        auto& s = w.stage();
        // Subscribed before the other two, so that what it removes is still ahead in the walk.
        s.on(rt::EventType::Activate, "first", [&](const rt::Event&) {
            t("first");
            k.first(s, t);
        });
        s.on(rt::EventType::Activate, "second", [&](const rt::Event&) { t("second"); });
        s.on(rt::EventType::Activate, "third", [&](const rt::Event&) { t("third"); });
        fire(s);
        EXPECT_EQ(t.lines, k.firstDispatch) << k.what;
        t.clear();
        fire(s);
        EXPECT_EQ(t.lines, k.secondDispatch) << k.what;
    }
}

// A click goes on up to the parent and the stage even when its target dies in the first handler,
// but the target's remaining listeners are skipped, with or without an owner.
TEST(Reentrancy, HandlerThatDestroysItsOwnClip) {
    rtt::World w(kArt);
    rtt::Trace t;
    auto panel = w.place("Panel", 100, 100);
    std::weak_ptr<rt::DisplayObject> btn = panel->childShared("btn");
    auto b = btn.lock();
    // The callable captures a raw pointer, so it adds no hold on the clip that the expiry check
    // below would have to account for.
    b->on(rt::EventType::Click, "boom", [&, raw = b.get()](const rt::Event&) {
        t("boom");
        raw->destroy();
    }, b);
    b->on(rt::EventType::Click, "after", [&](const rt::Event&) { t("after (owned, skipped)"); }, b);
    // Has no owner whose death could cancel it; it is skipped because the clip it sits on is dead.
    b->on(rt::EventType::Click, "unowned", [&](const rt::Event&) { t("unowned on the dead clip"); });
    panel->on(rt::EventType::Click, "p", [&](const rt::Event& e) { t("panel sees the click"); });
    w.stage().on(rt::EventType::Click, "s", [&](const rt::Event&) { t("stage sees the click"); });
    // Gives up the test's own strong pointer before the click, otherwise the weak one could not
    // expire.
    b.reset();
    w.click({120, 120});
    EXPECT_EQ(t.lines, (std::vector<std::string>{"boom", "panel sees the click", "stage sees the click"}));
    EXPECT_EQ(panel->child("btn"), nullptr);
    EXPECT_TRUE(btn.expired());  // nothing keeps the dead clip
    t.clear();
    w.click({120, 120});  // now on the panel
    EXPECT_EQ(t.lines, (std::vector<std::string>{"panel sees the click", "stage sees the click"}));
}

TEST(Reentrancy, DestroyedClipsOwnListenersGoWithIt) {
    // A listener on a clip that holds the clip itself must not keep it alive once it is destroyed.
    rtt::World w(kArt);
    auto btn = w.place("Button");
    // Makes a cycle: the clip holds its listener, and the listener's callable holds the clip.
    // Dropping the outside pointer would not free it, so destroy() has to let go of the callable.
    btn->on(rt::EventType::Click, "self", [self = btn](const rt::Event&) { self->x += 1; });
    std::weak_ptr<rt::Clip> weak = btn;
    btn->destroy();
    btn.reset();
    EXPECT_TRUE(weak.expired());
}

// A click needs the press and the release on the same target. The button is gone by the release,
// so neither its own listener nor the one on the stage hears a click.
TEST(Reentrancy, DownHandlerDestroyingTheTargetMeansNoClick) {
    rtt::World w(kArt);
    auto panel = w.place("Panel", 100, 100);
    int clicks = 0;
    auto* btn = panel->child("btn");
    btn->on(rt::EventType::PointerDown, "d", [btn](const rt::Event&) { btn->destroy(); });
    btn->on(rt::EventType::Click, "c", [&](const rt::Event&) { ++clicks; });
    w.stage().on(rt::EventType::Click, "c", [&](const rt::Event&) { ++clicks; });
    w.click({120, 120});  // the up lands on the panel: another target
    EXPECT_EQ(clicks, 0);
}

// The victim's listener sits on the stage, not on the victim, and the walk has yet to reach it
// when its owner dies. It must be skipped in that same dispatch and its key removed.
TEST(Reentrancy, StageHandlerDestroyingTheOwnerOfALaterStageListener) {
    rtt::World w(kArt);
    rtt::Trace t;
    auto victim = w.place("Button");
    w.stage().on(rt::EventType::Activate, "killer", [&](const rt::Event&) {
        t("killer");
        victim->destroy();
    });
    w.stage().on(rt::EventType::Activate, "victim's", [&](const rt::Event&) { t("victim's"); }, victim);
    w.stage().on(rt::EventType::Activate, "plain", [&](const rt::Event&) { t("plain"); });
    fire(w.stage());
    EXPECT_EQ(t.lines, (std::vector<std::string>{"killer", "plain"}));
    EXPECT_FALSE(w.stage().has(rt::EventType::Activate, "victim's"));
}

TEST(Reentrancy, DestroyedClipCancelsWhatItOwns) {
    rtt::World w(kArt);
    int fired = 0;
    auto host = w.place("Host");
    // Holds the timeline still, so that b's span ends when the test says so and not as time
    // passes.
    host->stop();
    host->gotoAndStop(2);
    auto b = host->childShared("b");
    auto btn = b->childShared("btn");  // things below the destroyed clip count as well
    // From here on, everything that could still fire is tied to b or to btn below it, as owner or
    // as the object tweened, and adds to the same counter. One zero at the end then covers them
    // all.
    auto timeout = w.rt->timers().setTimeout(100, [&] { ++fired; }, b);
    auto interval = w.rt->timers().setInterval(10, [&] { ++fired; }, btn);
    w.stage().on(rt::EventType::Click, "b", [&](const rt::Event&) { ++fired; }, b);
    w.stage().on(rt::EventType::EnterFrame, "b", [&](const rt::Event&) { ++fired; }, btn);
    w.rt->app().on(rt::EventType::Deactivate, "b", [&](const rt::Event&) { ++fired; }, b);
    auto a = host->childShared("a");
    // This object lives on through frame 3, so the listener can only go because its owner does.
    a->on(rt::EventType::Click, "from b", [&](const rt::Event&) { ++fired; }, b);  // on a live object
    w.rt->tweens().tween(b, {{rt::Prop::X, 100}}, 500, rt::Ease::Default, [&] { ++fired; });
    w.rt->tweens().tween(btn, {{rt::Prop::Alpha, 0}}, 500, rt::Ease::Default, [&] { ++fired; });

    host->gotoAndStop(3);  // b's span ends: destroyed by the timeline
    EXPECT_FALSE(b->alive());
    EXPECT_FALSE(btn->alive());
    EXPECT_FALSE(w.rt->timers().timerActive(timeout));
    EXPECT_FALSE(w.rt->timers().timerActive(interval));
    EXPECT_FALSE(w.stage().has(rt::EventType::Click, "b"));
    EXPECT_FALSE(w.stage().has(rt::EventType::EnterFrame, "b"));
    EXPECT_FALSE(w.rt->app().has(rt::EventType::Deactivate, "b"));
    EXPECT_FALSE(a->has(rt::EventType::Click, "from b"));
    EXPECT_EQ(w.rt->tweens().activeTweens(), 0);
    // 1000 ms is well past the 10 ms interval, the 100 ms timeout and the 500 ms tweens, so one
    // left running would show in the counter.
    w.rt->advance(1000);
    w.click(a->localToStage({1, 1}));
    w.rt->deactivate();
    EXPECT_EQ(fired, 0);
    // Once the test's own pointers are dropped, a timer, tween or listener still holding b would
    // keep this from expiring.
    std::weak_ptr<rt::DisplayObject> wb = b;
    b.reset();
    btn.reset();
    EXPECT_TRUE(wb.expired());
}

TEST(Reentrancy, DestroyedOwnerFreesItsKeysWhereverItsListenersWere) {
    // Host on frame 2 holds a (Button) and b (Panel with btn). The owner, b or btn below it, puts a listener
    // that holds b on some object; b's span ends. The key must be free there: a new subscriber under it
    // runs, and nothing holds the dead b any more.
    struct Case {
        const char* what;
        std::function<rt::EventTarget&(rtt::World&, rt::Clip& host, rt::DisplayObject& offStage)> where;
    } cases[] = {
        {"the stage", [](rtt::World& w, rt::Clip&, rt::DisplayObject&) -> rt::EventTarget& { return w.stage(); }},
        {"the app", [](rtt::World& w, rt::Clip&, rt::DisplayObject&) -> rt::EventTarget& { return w.rt->app(); }},
        {"a sibling",
         [](rtt::World&, rt::Clip& h, rt::DisplayObject&) -> rt::EventTarget& { return *h.child("a"); }},
        {"the parent", [](rtt::World&, rt::Clip& h, rt::DisplayObject&) -> rt::EventTarget& { return h; }},
        {"an object off the stage",
         [](rtt::World&, rt::Clip&, rt::DisplayObject& off) -> rt::EventTarget& { return off; }},
    };
    // Five places by two owners. With btn as owner, the cleaning up must also reach what lies
    // below the clip whose span ends.
    for (const auto& k : cases)
        for (const char* ownerPath : {"b", "b.btn"}) {
            const std::string what = std::string(k.what) + ", owner " + ownerPath;
            rtt::World w(kArt);
            rtt::Trace t;
            auto off = std::make_shared<rt::DisplayObject>(w.rt.get());
            auto host = w.place("Host");
            host->stop();
            host->gotoAndStop(2);
            auto b = host->childShared("b");
            // The dotted path leads through b to its btn. A shared pointer is needed here because
            // it is passed as the listener's owner.
            auto owner = rt::findPath(*host, ownerPath)->shared_from_this();
            rt::EventTarget& target = k.where(w, *host, *off);
            // The callable holds b even when the owner is btn, so a listener left behind shows up
            // as a b that never expires.
            target.on(rt::EventType::Click, "k", [&t, b](const rt::Event&) { t("dead owner's"); }, owner);
            std::weak_ptr<rt::DisplayObject> weak = b;
            b.reset();
            owner.reset();

            host->gotoAndStop(3);  // b's span ends
            EXPECT_TRUE(weak.expired()) << what << ": the listener still holds the dead clip";
            EXPECT_FALSE(target.has(rt::EventType::Click, "k")) << what;
            // Subscribing under a key still in use changes nothing, so a leftover entry would
            // silently keep this new listener from being heard.
            target.on(rt::EventType::Click, "k", [&t](const rt::Event&) { t("new"); });
            fire(target, rt::EventType::Click);
            EXPECT_EQ(t.lines, (std::vector<std::string>{"new"})) << what;
        }
}

// The owner outlives the object it listened on. Its destroy() must cope with a listener whose
// object is already freed instead of reaching into it.
TEST(Reentrancy, OwnerDestroyedAfterTheObjectItListenedOnIsGone) {
    rtt::World w(kArt);
    auto owner = w.place("Button");
    auto host = w.box("host", 0, 0, 1, 1);
    host->on(rt::EventType::Click, "k", [](const rt::Event&) {}, owner);
    host->destroy();
    host.reset();  // freed before its listener's owner goes
    owner->destroy();
    EXPECT_FALSE(owner->alive());
}

// Placing the clip runs frame 1's script. The first display frame moves to 2, which jumps to 4 and
// runs that script at once; the second wraps round to 1; the third repeats 2 and 4. Frame 3 is
// never entered.
TEST(Reentrancy, FrameScriptThatJumpsWhilePlaying) {
    rtt::World w(kArt);
    rtt::Trace t;
    w.rt->classes().addScript("Jumper", 2, [&](rt::Clip& c) {
        t("2");
        c.gotoAndPlay(4);
    });
    w.rt->classes().addScript("Jumper", 4, [&](rt::Clip&) { t("4"); });
    // Must be registered before the clip is placed, or the first "1" would be missing from the
    // trace.
    w.rt->classes().addScript("Jumper", 1, [&](rt::Clip&) { t("1"); });
    auto j = w.place("Jumper");
    w.frames(3);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"1", "2", "4", "1", "2", "4"}));
    EXPECT_EQ(j->currentFrame(), 4);
}

TEST(Reentrancy, FrameScriptThatDestroysItsClipOrItsParent) {
    for (bool parent : {false, true}) {
        rtt::World w(kArt);
        int later = 0;
        // The Panel is created by Host's move to frame 2, so this runs in the middle of that goto.
        // It destroys either the new child or Host itself, whose timeline is still being worked
        // on.
        w.rt->classes().addScript("Panel", 1, [parent](rt::Clip& c) {
            if (parent) c.parent()->destroy();
            else c.destroy();
        });
        w.rt->classes().addScript("Panel", 1, [&](rt::Clip&) { ++later; });  // skipped: its clip is dead
        w.rt->classes().addScript("Button", 1, [&](rt::Clip&) { ++later; });  // the dead panel's children never enter
        auto host = w.place("Host");
        later = 0;  // Host's "a" is a Button that entered its frame 1
        // Creates b, whose script destroys at once. Neither the second Panel script nor the script
        // of the btn inside may run after that.
        host->gotoAndStop(2);
        EXPECT_EQ(later, 0) << parent;
        EXPECT_EQ(host->alive(), !parent);
        w.frames(5);  // no crash while playing on
    }
}

// The clips advance in the order they were placed. The first one's script on frame 2 destroys the
// second before its turn, so the second stays on frame 1 and its script never runs.
TEST(Reentrancy, PlayingClipDestroyedByAnEarlierClipsScriptInTheSameFrame) {
    rtt::World w(kArt);
    auto first = w.place("Jumper");
    auto second = w.place("Jumper");
    int secondRuns = 0;
    w.rt->classes().addScript("Jumper", 2, [&](rt::Clip& c) {
        // Both clips share one class and so one script; the address tells which of them is running
        // it.
        if (&c == first.get()) second->destroy();
        else ++secondRuns;
    });
    w.frames(1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(first->currentFrame(), 2);
}

TEST(Reentrancy, TweenCompletionAndTimersThatDestroyEachOther) {
    rtt::World w(kArt);
    auto a = w.box("a", 0, 0, 1, 1), b = w.box("b", 0, 0, 1, 1);
    int bDone = 0, bTimer = 0;
    // Both tweens end in the same step, and this one was started first. Its completion destroys b,
    // so b's own completion must be dropped although it was already due.
    w.rt->tweens().tween(a, {{rt::Prop::X, 1}}, 100, rt::Ease::Default, [&] { b->destroy(); });
    w.rt->tweens().tween(b, {{rt::Prop::X, 1}}, 100, rt::Ease::Default, [&] { ++bDone; });
    w.rt->timers().setTimeout(100, [&] { ++bTimer; }, b);  // due with the tweens, but timers come first
    w.rt->timers().setTimeout(150, [&] { ++bTimer; }, b);
    w.rt->advance(500);
    EXPECT_EQ(bDone, 0);
    // The timer at 100 ms runs before the tweens of that frame, while b is still alive, and counts
    // one. The timer at 150 ms comes after b is gone.
    EXPECT_EQ(bTimer, 1);
}

// All three timers fall due together and the destroying one was set first. The other two must be
// cancelled although they are already due, and the interval must not come back later in the 200
// ms.
TEST(Reentrancy, TimerThatDestroysTheOwnerOfTheNextDueTimer) {
    rtt::World w(kArt);
    auto victim = w.box("v", 0, 0, 1, 1);
    int victimRuns = 0;
    w.rt->timers().setTimeout(50, [&] { victim->destroy(); });
    w.rt->timers().setTimeout(50, [&] { ++victimRuns; }, victim);
    w.rt->timers().setInterval(50, [&] { ++victimRuns; }, victim);
    w.rt->advance(200);
    EXPECT_EQ(victimRuns, 0);
}

// The walk reaches a before b, so b dies in the first frame just before its turn. The further
// frames show that nothing of its listener is left for later walks.
TEST(Reentrancy, EnterFrameListenerDestroyingALaterListener) {
    rtt::World w(kArt);
    auto a = w.box("a", 0, 0, 1, 1), b = w.box("b", 0, 0, 1, 1);
    int bRuns = 0;
    a->on(rt::EventType::EnterFrame, "k", [&](const rt::Event&) { b->destroy(); });
    b->on(rt::EventType::EnterFrame, "k", [&](const rt::Event&) { ++bRuns; });
    w.frames(3);
    EXPECT_EQ(bRuns, 0);
}

}  // namespace

namespace {

TEST(Teardown, RuntimeEndReleasesTheTreeAndLeavesSurvivorsSafe) {
    // Declared outside the inner block so that both outlive the world: one to use a clip after the
    // runtime's end, the other to see whether a clip was freed.
    std::shared_ptr<rt::Clip> survivor;
    std::weak_ptr<rt::DisplayObject> looped;
    {
        rtt::World w(kArt);
        survivor = w.place("Panel");
        auto loop = w.box("loop", 0, 0, 1, 1);
        // The test never destroys this clip itself, and with the stage listener below there are
        // two callables holding it. Only the end of the runtime can let go of both.
        loop->on(rt::EventType::Click, "self", [loop](const rt::Event&) { loop->x += 1; });  // holds itself
        w.stage().on(rt::EventType::Click, "stage", [loop](const rt::Event&) {});
        looped = loop;
    }
    EXPECT_TRUE(looped.expired());  // the runtime's end broke the cycles
    EXPECT_FALSE(survivor->alive());
    survivor->destroy();  // touches no dead runtime
    // A child of the dead clip must take a late destroy() as well, with the runtime already gone.
    survivor->child("btn")->destroy();
}

}  // namespace
