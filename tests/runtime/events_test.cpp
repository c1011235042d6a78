// Pointer events (down, up, click), the target and bubbling, mouseEnabled / mouseChildren, the input
// lock, listeners by key, dragging and the cursor.
#include <functional>

#include "runtime_fixture.h"

namespace {

// Pointer calls go in through the runtime, which finds a target by position and sends the event
// from it up through its ancestors to the stage. Most pointer tests use a Scene, whose listeners
// write one line per call into a trace, so the order of delivery can be compared as a list. The
// later tests call on(), off() and dispatch() directly, or drag an object and read its position
// after pointer calls.
const char* kArt = R"({"clips":[
  {"class":"Button","size":[50,50],"buttonMode":true},
  {"class":"Panel","size":[200,200],"children":[
     {"name":"btn","class":"Button","x":10,"y":10},
     {"name":"label","text":"hi","x":100,"y":100,"width":50,"height":20}]},
  {"class":"Reel","frames":4}
]})";

// Panel "panel" at (100,100): btn covers 110..160, the label 200..250 x 200..220, the panel 100..300.
struct Scene {
    rtt::World w{kArt};
    std::shared_ptr<rt::Clip> panel;
    rt::DisplayObject* btn = nullptr;
    rt::DisplayObject* label = nullptr;
    rtt::Trace t;
    Scene() {
        panel = w.place("Panel", 100, 100);
        // The name has to be set before listen() runs, because the trace labels copy it at that
        // moment.
        panel->name = "panel";
        btn = panel->child("btn");
        label = panel->child("label");
        // The cast gives the list entries one common pointer type, which the braced list needs.
        for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(panel.get()), btn, label, &w.stage()}) listen(*o);
    }
    // Adds three listeners under the same key; that works because keys are kept separately per
    // event type. A line such as "panel down @btn" means the panel's listener heard a press whose
    // target was btn.
    void listen(rt::DisplayObject& o) {
        const std::pair<rt::EventType, const char*> types[] = {
            {rt::EventType::PointerDown, "down"}, {rt::EventType::PointerUp, "up"}, {rt::EventType::Click, "click"}};
        for (auto [type, word] : types) {
            std::string label = o.name + " " + word;
            // The listener captures this Scene by pointer, so a Scene must stay where it was built
            // while events are sent.
            o.on(type, "trace", [this, label](const rt::Event& e) { t(label + " @" + e.target->name); });
        }
    }
};

// The settings are applied to a new Scene before the hit test at p; target is the name of the
// object expected to be hit.
struct TargetCase {
    const char* what;
    bool btnEnabled, panelEnabled, panelChildren, btnVisible, panelVisible;
    rt::Point p;
    const char* target;
};

TEST(Pointer, TargetIsTheTopmostObjectThatTakesInput) {
    const TargetCase cases[] = {
        {"on the button", true, true, true, true, true, {120, 120}, "btn"},
        {"on the panel", true, true, true, true, true, {250, 150}, "panel"},
        {"on the text (takes no input)", true, true, true, true, true, {210, 210}, "panel"},
        {"outside everything", true, true, true, true, true, {700, 400}, "stage"},
        {"right edge is outside", true, true, true, true, true, {300, 150}, "stage"},
        {"button mouseEnabled off", false, true, true, true, true, {120, 120}, "panel"},
        {"panel mouseEnabled off, on button", true, false, true, true, true, {120, 120}, "btn"},
        {"panel mouseEnabled off, on panel", true, false, true, true, true, {250, 150}, "stage"},
        {"panel mouseChildren off", true, true, false, true, true, {120, 120}, "panel"},
        {"panel mouseChildren and mouseEnabled off", true, false, false, true, true, {120, 120}, "stage"},
        {"button hidden", true, true, true, false, true, {120, 120}, "panel"},
        {"panel hidden", true, true, true, true, false, {120, 120}, "stage"},
    };
    for (const auto& k : cases) {
        Scene s;
        s.btn->mouseEnabled = k.btnEnabled;
        s.panel->mouseEnabled = k.panelEnabled;
        s.panel->mouseChildren = k.panelChildren;
        s.btn->visible = k.btnVisible;
        s.panel->visible = k.panelVisible;
        EXPECT_EQ(s.w.rt->input().hitTest(k.p)->name, k.target) << k.what;
    }
}

TEST(Pointer, TopmostSiblingWins) {
    rtt::World w(kArt);
    auto low = w.box("low", 0, 0, 100, 100), high = w.box("high", 50, 50, 100, 100);
    EXPECT_EQ(w.rt->input().hitTest({75, 75}), high.get());
    EXPECT_EQ(w.rt->input().hitTest({25, 25}), low.get());
    w.stage().setChildIndex(high.get(), 0);
    EXPECT_EQ(w.rt->input().hitTest({75, 75}), low.get());
}

// A press and a release with the full list of listener calls expected from them, in order.
struct ClickCase {
    const char* what;
    rt::Point down, up;
    std::vector<std::string> trace;
};

TEST(Pointer, DownUpClickBubbleToAncestorsThenTheStage) {
    const rt::Point onBtn{120, 120}, onPanel{250, 150}, off{700, 400};
    const ClickCase cases[] = {
        {"click on the button", onBtn, onBtn,
         {"btn down @btn", "panel down @btn", "stage down @btn", "btn up @btn", "panel up @btn", "stage up @btn",
          "btn click @btn", "panel click @btn", "stage click @btn"}},
        {"click on the panel", onPanel, onPanel,
         {"panel down @panel", "stage down @panel", "panel up @panel", "stage up @panel", "panel click @panel",
          "stage click @panel"}},
        {"click on the stage", off, off, {"stage down @stage", "stage up @stage", "stage click @stage"}},
        {"down on button, up on panel: no click", onBtn, onPanel,
         {"btn down @btn", "panel down @btn", "stage down @btn", "panel up @panel", "stage up @panel"}},
        {"down on panel, up on button: no click", onPanel, onBtn,
         {"panel down @panel", "stage down @panel", "btn up @btn", "panel up @btn", "stage up @btn"}},
        {"down on stage, up on button: no click", off, onBtn,
         {"stage down @stage", "btn up @btn", "panel up @btn", "stage up @btn"}},
    };
    for (const auto& k : cases) {
        Scene s;
        s.w.rt->input().pointerDown(k.down);
        s.w.rt->input().pointerUp(k.up);
        EXPECT_EQ(s.t.lines, k.trace) << k.what;
    }
}

TEST(Pointer, ClickNeedsItsOwnDown) {
    Scene s;
    s.w.rt->input().pointerUp({120, 120});  // an up without a down
    EXPECT_EQ(s.t.lines, (std::vector<std::string>{"btn up @btn", "panel up @btn", "stage up @btn"}));
    s.t.clear();
    s.w.click({120, 120});
    s.t.clear();
    s.w.rt->input().pointerUp({120, 120});  // the down was used by the last click
    EXPECT_EQ(s.t.lines.size(), 3u);
}

TEST(Pointer, EventCarriesTargetCurrentTargetAndPoint) {
    Scene s;
    std::vector<std::string> seen;
    s.panel->on(rt::EventType::Click, "check", [&](const rt::Event& e) {
        seen.push_back(e.target->name + "/" + e.currentTarget->name);
        EXPECT_FLOAT_EQ(e.stage.x, 125);
        EXPECT_FLOAT_EQ(e.stage.y, 130);
    });
    s.w.click({125, 130});
    EXPECT_EQ(seen, (std::vector<std::string>{"btn/panel"}));
    EXPECT_FLOAT_EQ(s.w.rt->input().pointer().x, 125);
}

TEST(Pointer, MouseChildrenOffMakesTheContainerTheTarget) {
    Scene s;
    // The button lies under the point but drops out altogether: it hears nothing, and the trace
    // starts at the panel.
    s.panel->mouseChildren = false;
    s.w.click({120, 120});
    EXPECT_EQ(s.t.lines, (std::vector<std::string>{"panel down @panel", "stage down @panel", "panel up @panel",
                                                   "stage up @panel", "panel click @panel", "stage click @panel"}));
}

// A mask shows one window of its children: outside it they take no input, inside they do.
TEST(Pointer, MaskCutsInputOutsideItsWindow) {
    Scene s;
    s.panel->mask = rt::Rect{0, 0, 30, 30};  // panel coordinates: stage 100..130
    rt::Runtime& r = s.w.runtime();
    EXPECT_EQ(r.input().hitTest({120, 120}), s.btn);
    EXPECT_EQ(r.input().hitTest({150, 150}), &s.w.stage()) << "btn lies outside the window there";
    EXPECT_EQ(r.input().hitTest({210, 210}), &s.w.stage()) << "so does the panel's own look";
}

TEST(Pointer, InputLockOnTheRootKeepsStageTimersScriptsAndKeys) {
    rtt::World w(kArt);
    auto root = std::make_shared<rt::DisplayObject>(w.rt.get());
    root->name = "root";
    w.stage().addChild(root);
    auto panel = w.place("Panel", 100, 100, root.get());
    auto reel = w.place("Reel", 0, 0, root.get());
    int below = 0, stageClicks = 0, timers = 0, keys = 0;
    panel->child("btn")->on(rt::EventType::Click, "k", [&](const rt::Event&) { ++below; });
    panel->on(rt::EventType::Click, "k", [&](const rt::Event&) { ++below; });
    w.stage().on(rt::EventType::Click, "k", [&](const rt::Event&) { ++stageClicks; });
    w.rt->app().on(rt::EventType::KeyDown, "k", [&](const rt::Event& e) { keys += e.key == rt::Key::Back; });
    w.rt->timers().setInterval(100, [&] { ++timers; });

    root->mouseChildren = false;  // the lock
    w.click({120, 120});
    w.click({250, 150});
    w.click({700, 400});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(stageClicks, 3);
    EXPECT_FALSE(w.rt->input().handCursorAt({120, 120}));
    w.rt->keyDown(rt::Key::Back);
    EXPECT_EQ(keys, 1);
    w.rt->advance(250);
    EXPECT_EQ(timers, 2);
    EXPECT_EQ(reel->currentFrame(), 3);  // 6 frames of a 4-frame clip

    root->mouseChildren = true;  // unlocked
    w.click({120, 120});
    EXPECT_EQ(below, 2);
    EXPECT_EQ(stageClicks, 4);
}

TEST(Pointer, HandCursorOverButtonMode) {
    Scene s;
    EXPECT_TRUE(s.w.rt->input().handCursorAt({120, 120}));
    EXPECT_FALSE(s.w.rt->input().handCursorAt({250, 150}));
    EXPECT_FALSE(s.w.rt->input().handCursorAt({700, 400}));
    s.panel->buttonMode = true;
    EXPECT_TRUE(s.w.rt->input().handCursorAt({250, 150}));  // an ancestor in button mode counts
}

// ---- listeners by key ----

TEST(Listeners, SameKeyTwiceChangesNothingAndOffRemovesByKey) {
    rtt::World w(kArt);
    rtt::Trace t;
    // Sends an event straight to the stage, without pointer or target search, so the listener list
    // alone is under test.
    auto fire = [&] {
        rt::Event e{rt::EventType::Activate};
        w.stage().dispatch(e);
    };
    auto& s = w.stage();
    s.on(rt::EventType::Activate, "one", [&](const rt::Event&) { t("one"); });
    // The key is taken, so this call is ignored and the first function stays; it does not replace
    // the earlier one.
    s.on(rt::EventType::Activate, "one", [&](const rt::Event&) { t("one again"); });
    s.on(rt::EventType::Activate, "two", [&](const rt::Event&) { t("two"); });
    s.on(rt::EventType::Deactivate, "one", [&](const rt::Event&) { t("other type"); });
    fire();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(s.has(rt::EventType::Activate, "one"));
    EXPECT_TRUE(s.has(rt::EventType::Deactivate, "one"));

    t.clear();
    s.off(rt::EventType::Activate, "one");
    s.off(rt::EventType::Activate, "missing");  // harmless
    fire();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"two"}));
    EXPECT_FALSE(s.has(rt::EventType::Activate, "one"));
    EXPECT_TRUE(s.has(rt::EventType::Deactivate, "one"));  // other types keep their own keys

    t.clear();
    // After off() the key is free again, and subscribing puts it at the end, not back in its old
    // place.
    s.on(rt::EventType::Activate, "one", [&](const rt::Event&) { t("one back"); });
    fire();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"two", "one back"}));  // subscription order
    s.off(rt::EventType::Activate, "one");
    s.off(rt::EventType::Activate, "two");
    // The Deactivate listener with key "one" is still there, so this also shows that hasAny looks
    // at one event type.
    EXPECT_FALSE(s.hasAny(rt::EventType::Activate));
}

// Many keys subscribed, removed and subscribed again, with the list compacted between: every key is
// found while it is subscribed and only then, and a dispatch calls each live listener once, in order.
TEST(Listeners, ManyKeysOnAndOffKeepTheirIndex) {
    rtt::World w(kArt);
    auto& s = w.stage();
    std::vector<int> calls;
    // k is captured by value because it differs per listener, while the list of calls is shared by
    // reference.
    auto sub = [&](int k) {
        s.on(rt::EventType::Activate, "k" + std::to_string(k), [&calls, k](const rt::Event&) { calls.push_back(k); });
    };
    std::vector<int> live;
    for (int k = 0; k < 600; ++k) sub(k);
    // Removes the keys that are not multiples of 3, leaving 200 of the 600, enough gaps for a
    // stale position in the index to show.
    for (int k = 0; k < 600; ++k)
        if (k % 3) s.off(rt::EventType::Activate, "k" + std::to_string(k));
    // Of these 300 even keys the 100 multiples of 6 are still subscribed and keep their place; the
    // other 200 are added anew.
    for (int k = 0; k < 600; k += 2) sub(k);  // the kept ones change nothing, the others come back last
    // The expected order is built to match: first the survivors in their original order, then
    // those that came back, 400 in all.
    for (int k = 0; k < 600; k += 3) live.push_back(k);
    for (int k = 0; k < 600; k += 2)
        if (k % 3) live.push_back(k);
    // Key 3 survived, key 2 came back and key 1 stayed removed, so the first must be found, the
    // second too, and the third not.
    for (int k = 0; k < 600; ++k)
        EXPECT_EQ(s.has(rt::EventType::Activate, "k" + std::to_string(k)), k % 3 == 0 || k % 2 == 0) << k;
    rt::Event e{rt::EventType::Activate};
    s.dispatch(e);
    EXPECT_EQ(calls, live);
}

// A listener whose owner is gone without being destroyed (its last reference dropped) or was
// destroyed before it subscribed is never dropped by a destruction: the dispatch itself skips it.
TEST(Listeners, ListenerOfAGoneOrDeadOwnerIsSkipped) {
    struct Case {
        const char* what;
        std::function<void(std::shared_ptr<rt::DisplayObject>&)> before, after;  // around the subscription
    };
    const Case cases[] = {
        {"owner dropped without destroy", [](auto&) {}, [](auto& owner) { owner.reset(); }},
        {"owner destroyed before subscribing", [](auto& owner) { owner->destroy(); }, [](auto&) {}},
    };
    for (const auto& c : cases)
        for (bool onApp : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (onApp ? ", on the app" : ", on the stage"));
            rtt::World w(kArt);
            rtt::Trace t;
            rt::EventTarget& host = onApp ? w.rt->app() : static_cast<rt::EventTarget&>(w.stage());
            auto owner = std::make_shared<rt::DisplayObject>(w.rt.get());
            c.before(owner);
            host.on(rt::EventType::Activate, "owned", [&](const rt::Event&) { t("owned"); }, owner);
            host.on(rt::EventType::Activate, "plain", [&](const rt::Event&) { t("plain"); });
            c.after(owner);
            rt::Event e{rt::EventType::Activate};
            host.dispatch(e);
            EXPECT_EQ(t.lines, (std::vector<std::string>{"plain"}));
        }
}

TEST(Listeners, LifecycleEventsReachTheApp) {
    rtt::World w(kArt);
    rtt::Trace t;
    // The app and the stage both hear Activate, the app first. Nothing on the stage listens for
    // Deactivate here, so that event leaves one line.
    w.rt->app().on(rt::EventType::Activate, "a", [&](const rt::Event&) { t("app activate"); });
    w.rt->app().on(rt::EventType::Deactivate, "d", [&](const rt::Event&) { t("app deactivate"); });
    w.stage().on(rt::EventType::Activate, "a", [&](const rt::Event&) { t("stage activate"); });
    w.rt->deactivate();
    w.rt->activate();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"app deactivate", "app activate", "stage activate"}));
}

// ---- dragging and the cursor ----

TEST(Drag, OriginLockedToThePointerThroughTheParent) {
    struct Case {
        const char* what;
        float px, py, sx, sy;  // the parent
        rt::Point pointer;
        float x, y;            // expected local position of the dragged object
    } cases[] = {
        {"on the stage", 0, 0, 1, 1, {300, 250}, 300, 250},
        {"moved parent", 100, 50, 1, 1, {300, 250}, 200, 200},
        {"scaled parent", 100, 50, 2, 4, {300, 250}, 100, 50},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        auto parent = w.box("parent", k.px, k.py, 0, 0);
        parent->scaleX = k.sx;
        parent->scaleY = k.sy;
        auto item = w.box("item", 5, 5, 20, 20, parent.get());
        w.rt->input().pointerMove(k.pointer);
        w.rt->input().startDrag(item);
        EXPECT_EQ(w.rt->input().dragging(), item.get()) << k.what;
        EXPECT_FLOAT_EQ(item->x, k.x) << k.what;  // locked at once, before any move
        EXPECT_FLOAT_EQ(item->y, k.y) << k.what;
        w.rt->input().pointerMove({k.pointer.x + 40, k.pointer.y + 20});
        rt::Point origin = item->localToStage({0, 0});
        EXPECT_FLOAT_EQ(origin.x, k.pointer.x + 40) << k.what;
        EXPECT_FLOAT_EQ(origin.y, k.pointer.y + 20) << k.what;
        w.rt->input().stopDrag();
        EXPECT_EQ(w.rt->input().dragging(), nullptr);
        float x = item->x;
        w.rt->input().pointerMove({0, 0});
        EXPECT_FLOAT_EQ(item->x, x) << k.what << ": stopped";
    }
}

TEST(Drag, DownAndUpMoveTheDraggedObjectToo) {
    rtt::World w(kArt);
    auto item = w.box("item", 0, 0, 10, 10);
    w.rt->input().startDrag(item);
    w.rt->input().pointerDown({40, 60});
    EXPECT_FLOAT_EQ(item->x, 40);
    w.rt->input().pointerUp({70, 90});
    EXPECT_FLOAT_EQ(item->x, 70);
    EXPECT_FLOAT_EQ(item->y, 90);
}

TEST(Drag, DestroyedObjectStopsTheDrag) {
    rtt::World w(kArt);
    auto item = w.box("item", 0, 0, 10, 10);
    w.rt->input().startDrag(item);
    item->destroy();
    EXPECT_EQ(w.rt->input().dragging(), nullptr);
    w.rt->input().pointerMove({5, 5});  // no crash
}

TEST(Drag, StageMoveListenersSeeThePointer) {
    rtt::World w(kArt);
    std::vector<float> xs;
    w.stage().on(rt::EventType::PointerMove, "m", [&](const rt::Event& e) { xs.push_back(e.stage.x); });
    w.rt->input().pointerMove({1, 1});
    w.rt->input().pointerMove({2, 2});
    EXPECT_EQ(xs, (std::vector<float>{1, 2}));
}

TEST(Cursor, HideAndShow) {
    rtt::World w(kArt);
    EXPECT_TRUE(w.rt->input().cursorVisible());
    w.rt->input().hideCursor();
    EXPECT_FALSE(w.rt->input().cursorVisible());
    w.rt->input().hideCursor();
    EXPECT_FALSE(w.rt->input().cursorVisible());
    w.rt->input().showCursor();
    EXPECT_TRUE(w.rt->input().cursorVisible());
}

}  // namespace
