// Display objects: child order, bounds in stage coordinates through position and scale, touching.
#include "runtime_fixture.h"

namespace {

// Small scenes are built in an rtt::World, with plain rectangles from w.box() or clips of this art
// from w.place(), then moved, scaled, reordered, hidden or destroyed and read back. Positions and
// scales are plain fields, and the bounds asked for afterwards reflect them with no update call
// between. The Holder has its own 10x10 look, one child to the lower right and one to the upper
// left, so leaving any of the three out of a union changes the result.
const char* kArt = R"({"clips":[
  {"class":"Card","size":[40,20]},
  {"class":"Holder","size":[10,10],"children":[
     {"name":"card","class":"Card","x":50,"y":30},
     {"name":"dot","shape":{"fill":"#ff0000"},"x":-20,"y":-5,"width":4,"height":4}]}
]})";

// Compares the four parts separately, with the small rounding tolerance of EXPECT_FLOAT_EQ, and
// labels a failure with the case.
void expectRect(const rt::Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_FLOAT_EQ(r.x, x) << what;
    EXPECT_FLOAT_EQ(r.y, y) << what;
    EXPECT_FLOAT_EQ(r.w, w) << what;
    EXPECT_FLOAT_EQ(r.h, h) << what;
}

TEST(DisplayObject, ChildOrderBottomFirst) {
    rtt::World w(kArt);
    auto a = w.box("a", 0, 0, 1, 1), b = w.box("b", 0, 0, 1, 1), c = w.box("c", 0, 0, 1, 1);
    EXPECT_EQ(rtt::childNames(w.stage()), (std::vector<std::string>{"a", "b", "c"}));
    // Index 0 is the bottom of the stack, so c moves below a and b, which keep their order.
    w.stage().setChildIndex(c.get(), 0);
    EXPECT_EQ(rtt::childNames(w.stage()), (std::vector<std::string>{"c", "a", "b"}));
    w.stage().addChildAt(a, 1);  // re-adding moves it
    EXPECT_EQ(rtt::childNames(w.stage()), (std::vector<std::string>{"c", "a", "b"}));
    // Adding an object that is already a child moves it to the top and does not list it twice.
    w.stage().addChild(c);
    EXPECT_EQ(rtt::childNames(w.stage()), (std::vector<std::string>{"a", "b", "c"}));
    // The test's own shared pointer keeps b in existence after the stage lets go of it.
    w.stage().removeChild(b.get());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_TRUE(b->alive());  // detached, not destroyed
    EXPECT_EQ(w.stage().child("c"), c.get());
    EXPECT_EQ(w.stage().child("b"), nullptr);
}

struct BoundsCase {
    const char* what;
    float px, py, psx, psy;  // the holder
    float cx, cy, csx, csy;  // its child "card"
    rt::Rect card;           // expected stage rect of the card
    rt::Rect holder;         // expected stage bounds of the holder (own look + children)
};

TEST(DisplayObject, BoundsThroughPositionAndScale) {
    // Trace of "scaled holder": the card starts at 100 + 50*2 = 200 and 100 + 30*0.5 = 115 and
    // measures 80x10. The dot starts at 60 and 97.5, so the union runs to 280 and 125, giving 220
    // by 27.5. In "mirrored card" the card extends left from 50 to 10, and its rect still has a
    // positive width.
    const BoundsCase cases[] = {
        // holder look 10x10 at origin, dot 4x4 at (-20,-5), card 40x20 at (cx,cy)
        {"identity", 0, 0, 1, 1, 50, 30, 1, 1, {50, 30, 40, 20}, {-20, -5, 110, 55}},
        {"moved holder", 100, 200, 1, 1, 50, 30, 1, 1, {150, 230, 40, 20}, {80, 195, 110, 55}},
        {"scaled holder", 100, 100, 2, 0.5f, 50, 30, 1, 1, {200, 115, 80, 10}, {60, 97.5f, 220, 27.5f}},
        {"scaled card", 0, 0, 1, 1, 50, 30, 0.5f, 2, {50, 30, 20, 40}, {-20, -5, 90, 75}},
        {"both scaled", 10, 10, 2, 2, 5, 5, 0.5f, 0.5f, {20, 20, 40, 20}, {-30, 0, 90, 40}},
        {"mirrored card", 0, 0, 1, 1, 50, 30, -1, 1, {10, 30, 40, 20}, {-20, -5, 70, 55}},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        auto h = w.place("Holder", k.px, k.py);
        h->scaleX = k.psx;
        h->scaleY = k.psy;
        auto* card = h->child("card");
        ASSERT_NE(card, nullptr);
        // These writes replace the position the art gave the card; the dot stays where the art put
        // it.
        card->x = k.cx;
        card->y = k.cy;
        card->scaleX = k.csx;
        card->scaleY = k.csy;
        expectRect(card->stageBounds(), k.card.x, k.card.y, k.card.w, k.card.h, std::string(k.what) + " card");
        expectRect(h->stageBounds(), k.holder.x, k.holder.y, k.holder.w, k.holder.h, std::string(k.what) + " holder");
    }
}

TEST(DisplayObject, OwnRectIsTheLookOnly) {
    rtt::World w(kArt);
    auto h = w.place("Holder", 100, 100);
    expectRect(h->ownStageRect(), 100, 100, 10, 10, "holder own rect");
    // An object with neither look nor children has an empty rect, not a zero-sized one that could
    // stretch a union.
    auto bare = std::make_shared<rt::DisplayObject>(w.rt.get());
    EXPECT_TRUE(bare->stageBounds().empty());
    EXPECT_TRUE(bare->ownStageRect().empty());
}

TEST(DisplayObject, TextFieldBoundsAreItsBox) {
    rtt::World w(R"({"clips":[{"class":"Sign","children":[{"name":"t","text":"hi","x":5,"y":6,"width":30,"height":12}]}]})");
    auto s = w.place("Sign", 10, 10);
    // The Sign has no size of its own, so its bounds are the text's box moved by (10,10). The
    // width is the 30 given in the art, whatever the word "hi" would measure.
    expectRect(s->stageBounds(), 15, 16, 30, 12, "sign");
    EXPECT_NE(s->child("t")->asText(), nullptr);
    EXPECT_EQ(s->child("t")->asText()->text, "hi");
}

struct TouchCase {
    const char* what;
    float ax, ay, aw, ah, bx, by, bw, bh;
    bool touching;
};

TEST(DisplayObject, TouchingIsRectIntersection) {
    // In "cross shape" neither rect has a corner inside the other, so a test that looked at
    // corners alone would miss it. The cases apart leave a gap of half a unit or more.
    const TouchCase cases[] = {
        {"overlap", 0, 0, 10, 10, 5, 5, 10, 10, true},
        {"inside", 0, 0, 100, 100, 10, 10, 5, 5, true},
        {"apart right", 0, 0, 10, 10, 11, 0, 10, 10, false},
        {"apart below", 0, 0, 10, 10, 0, 10.5f, 10, 10, false},
        {"apart diagonal", 0, 0, 10, 10, 11, 11, 5, 5, false},
        {"cross shape", 5, 0, 2, 20, 0, 8, 20, 2, true},
    };
    for (const auto& k : cases) {
        rtt::World w(kArt);
        auto a = w.box("a", k.ax, k.ay, k.aw, k.ah), b = w.box("b", k.bx, k.by, k.bw, k.bh);
        EXPECT_EQ(a->touches(*b), k.touching) << k.what;
        // Touching has to give the same answer from either side.
        EXPECT_EQ(b->touches(*a), k.touching) << k.what << " (reversed)";
    }
}

TEST(DisplayObject, TouchingGoesThroughParentsScale) {
    rtt::World w(kArt);
    auto parent = w.box("p", 100, 0, 0, 0);
    // Without a look the parent adds no rect of its own and serves purely as a scaled coordinate
    // system.
    parent->look.reset();
    parent->scaleX = parent->scaleY = 3;
    // 100 + 10*3 = 130, and the width 5*3 = 15. Without the parent's scale it would cover 110 to
    // 115 and miss the near box.
    auto inner = w.box("inner", 10, 0, 5, 5, parent.get());  // stage 130..145
    auto near = w.box("near", 140, 0, 5, 5);
    auto far = w.box("far", 146, 0, 5, 5);
    EXPECT_TRUE(inner->touches(*near));
    EXPECT_FALSE(inner->touches(*far));
    EXPECT_FALSE(inner->touches(rt::DisplayObject(w.rt.get())));  // an empty object touches nothing
}

TEST(DisplayObject, VisibilityAndStageMembership) {
    rtt::World w(kArt);
    auto h = w.place("Holder");
    auto* card = h->child("card");
    EXPECT_TRUE(card->onStage());
    EXPECT_TRUE(card->visibleOnStage());
    // Only the holder's flag changes; the card is hidden because an ancestor is.
    h->visible = false;
    EXPECT_FALSE(card->visibleOnStage());
    h->visible = true;
    // The test still holds h, so the subtree and the raw card pointer stay valid off the stage,
    // and the ancestor checks work there too.
    w.stage().removeChild(h.get());
    EXPECT_FALSE(card->onStage());
    EXPECT_FALSE(card->visibleOnStage());
    EXPECT_TRUE(h->isAncestorOf(card));
    EXPECT_FALSE(card->isAncestorOf(h.get()));
}

TEST(DisplayObject, DestroyDetachesTheSubtreeAndMarksItDead) {
    rtt::World w(kArt);
    auto h = w.place("Holder");
    // A shared reference, because the card has to be asked about its state after its parent was
    // destroyed.
    auto card = h->childShared("card");
    h->destroy();
    EXPECT_EQ(h->parent(), nullptr);
    EXPECT_EQ(w.stage().numChildren(), 0);
    EXPECT_FALSE(h->alive());
    EXPECT_FALSE(card->alive());
    // With the test's references gone, expired weak pointers show that neither the runtime nor a
    // parent and child cycle keeps the objects in memory while the World lives on.
    std::weak_ptr<rt::DisplayObject> wh = h, wc = card;
    h.reset();
    card.reset();
    EXPECT_TRUE(wh.expired());  // memory goes with the last reference
    EXPECT_TRUE(wc.expired());
}

}  // namespace
