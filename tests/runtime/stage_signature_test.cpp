// The stage's digest: equal while nothing drawn changes, different after any change drawing shows.
#include <functional>

#include "runtime/image.h"
#include "runtime_fixture.h"

namespace {

// Dial shows one look on frames 1 and 2 and another on frame 3, where just the fill differs and
// the caption stays "dial". Still has a single look for both of its frames, so it can play without
// its picture changing.
const char* kArt = R"({"clips": [
  {"class": "Dial", "frames": 3, "size": [40, 20],
   "looks": [{"frames": [1, 2], "fill": "#3060c0", "caption": "dial"}, {"frames": 3, "fill": "#c06030", "caption": "dial"}]},
  {"class": "Still", "frames": 2, "size": [40, 20], "looks": [{"frames": [1, 2], "fill": "#406040"}]}
]})";

// A stage with one of each kind of object the cases alter. The world is declared first, so it
// exists before the constructor body places anything on it and is destroyed after the pointers
// below it have let go.
struct Scene {
    rtt::World w{kArt};
    std::shared_ptr<rt::Clip> dial, still;
    std::shared_ptr<rt::TextField> text;
    std::shared_ptr<rt::Bitmap> bitmap;
    std::shared_ptr<rt::SpriteBatch> batch;
    Scene() {
        dial = w.place("Dial", 10, 10);
        // Held on frame 1, so running the clock never brings in the look of frame 3; a case that
        // wants it jumps there itself.
        dial->stop();
        still = w.place("Still", 100, 10);  // plays: its frames change, its picture does not
        text = std::make_shared<rt::TextField>(w.rt.get());
        text->text = "00:00";
        // Added after the two clips, so moving it to index 0 in the "child order" case really
        // reorders the stage.
        w.stage().addChild(text);
        bitmap = std::make_shared<rt::Bitmap>(w.rt.get(), std::make_shared<rt::Image>(4, 4, rt::argb(255, 1, 2, 3)));
        w.stage().addChild(bitmap);
        batch = std::make_shared<rt::SpriteBatch>(w.rt.get());
        batch->images.push_back(std::make_shared<rt::Image>(2, 2, rt::argb(255, 255, 255, 255)));
        batch->sprites.push_back({5, 5});
        w.stage().addChild(batch);
    }
};

TEST(StageSignature, UnchangedWhileNothingDrawnChanges) {
    Scene s;
    uint64_t before = s.w.rt->stageSignature();
    // Asking twice in a row must give the same value: reading the digest may not alter it.
    EXPECT_EQ(before, s.w.rt->stageSignature());
    s.w.rt->timers().setInterval(100, [] {});
    // From frame 0 this runs the clock to 30 * 1000000 / 24 = 1250000 microseconds.
    s.w.frames(30);  // timers and timelines run; the playing clip's look is the same on both frames
    EXPECT_TRUE(s.still->isPlaying());
    EXPECT_EQ(before, s.w.rt->stageSignature());
    // Something parked out of view changes its look, as a clip cycling its looks there does.
    s.still->x = -500;
    // A new baseline, taken after the move, because leaving the view may itself change the digest.
    uint64_t parked = s.w.rt->stageSignature();
    s.still->look->fill = rt::Color{9, 9, 9, 255};
    s.still->look->caption = "parked";
    EXPECT_EQ(parked, s.w.rt->stageSignature());
    // The clip is 40 wide, so it now spans 790 to 830.
    s.still->x = 790;  // partly in view again
    EXPECT_NE(parked, s.w.rt->stageSignature());
    // Something hidden changes: nothing drawn changes.
    s.dial->visible = false;
    // Taken after hiding, which changes the digest itself, so that the comparison below covers
    // just the edits made while hidden.
    uint64_t hidden = s.w.rt->stageSignature();
    s.dial->x = 300;
    s.dial->look->caption = "moved";
    EXPECT_EQ(hidden, s.w.rt->stageSignature());
}

// Applies one change at a time and expects a different digest after each.
TEST(StageSignature, ChangesWithEveryDrawnProperty) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"x", [](Scene& s) { s.dial->x += 1; }},
        {"y", [](Scene& s) { s.dial->y += 0.5f; }},
        {"scaleX", [](Scene& s) { s.dial->scaleX = 2; }},
        {"scaleY", [](Scene& s) { s.dial->scaleY = 2; }},
        {"alpha", [](Scene& s) { s.dial->alpha = 0.5f; }},
        {"visible", [](Scene& s) { s.dial->visible = false; }},
        {"mask", [](Scene& s) { s.dial->mask = rt::Rect{0, 0, 10, 10}; }},
        {"glow", [](Scene& s) { s.dial->filters.push_back(rt::GlowFilter{}); }},
        {"fill", [](Scene& s) { s.dial->look->fill = rt::Color{1, 2, 3, 255}; }},
        {"outline", [](Scene& s) { s.dial->look->outline = rt::Color{1, 2, 3, 255}; }},
        {"caption", [](Scene& s) { s.dial->look->caption = "dial 2"; }},
        {"caption size", [](Scene& s) { s.dial->look->captionSize = 20; }},
        {"look rect", [](Scene& s) { s.dial->look->rect.w = 41; }},
        {"frame with another look", [](Scene& s) { s.dial->gotoAndStop(3); }},
        {"text", [](Scene& s) { s.text->text = "00:01"; }},
        {"text colour", [](Scene& s) { s.text->color = rt::Color{255, 0, 0, 255}; }},
        {"text size", [](Scene& s) { s.text->size = 20; }},
        {"text align", [](Scene& s) { s.text->align = "right"; }},
        {"text box", [](Scene& s) { s.text->width = 120; }},
        {"child added", [](Scene& s) { s.w.box("new", 0, 0, 5, 5); }},
        {"child removed", [](Scene& s) { s.w.stage().removeChild(s.text.get()); }},
        {"child order", [](Scene& s) { s.w.stage().setChildIndex(s.text.get(), 0); }},
        {"a tween's step", [](Scene& s) {
             s.w.rt->tweens().tween(s.dial, {{rt::Prop::X, 200}}, 1000);
             // The tween acts as the clock advances, so a frame is run before the digest is read
             // again. Still steps too, but with the same look, so a difference comes from the
             // dial.
             s.w.frames(1);
         }},
        {"image pixels", [](Scene& s) {
             s.bitmap->image->set(0, 0, 0);
             // Follows the in-place edit of the pixels; the bitmap still points at the same image.
             // The case tests both calls together, not the edit alone.
             s.bitmap->image->touch();
         }},
        {"another image", [](Scene& s) { s.bitmap->image = std::make_shared<rt::Image>(4, 4, rt::argb(255, 1, 2, 3)); }},
        {"smoothing", [](Scene& s) { s.bitmap->smoothing = true; }},
        {"sprites moved", [](Scene& s) {
             s.batch->sprites[0].y += 1;
             s.batch->changed();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case needs its own scene. In a shared one, the dial hidden by the "visible" case
        // would mask the later changes to its fill or caption, and their digests would stay equal.
        Scene s;
        uint64_t before = s.w.rt->stageSignature();
        k.change(s);
        // A failed expectation does not end the loop, so one run reports each property the digest
        // misses.
        EXPECT_NE(before, s.w.rt->stageSignature());
    }
}

}  // namespace
