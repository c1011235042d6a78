/*
 * Renders small scenes built from a shared clip library and checks what platform::StageRenderer
 * leaves on a Canvas, the draw calls it records, its text and covered-draw counters, and the PNG
 * files written from the stage. Each test starts from a fresh library and runtime, puts clips on
 * the 800 x 480 stage, and then calls draw() with the output size. Pixels are read back at single
 * points, as the box around whatever is lit, or as the whole surface compared byte by byte. Tests
 * that draw several scenes take the old objects off the stage first, since leftovers would count
 * in the next check.
 */
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/temp_folder.h"
#include "platform/screenshot.h"
#include "runtime/log.h"
#include "canvas.h"

namespace {

// Captions and text fields are measured and counted with this font. Where it cannot be opened, no
// text is rendered, so the tests that look for text fail while those on plain shapes still hold.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The fills are picked so that one channel tells them apart from black: Red is full in red, Full
// is full in blue. Caption and Tight have neither fill nor outline, so every lit pixel they give
// belongs to their text. Group has no look and serves as a bare parent.
const char* kArt = R"json({"clips": [
  {"class": "Red", "size": [100, 50], "looks": [{"fill": "#ff0000"}]},
  {"class": "Full", "size": [200, 100],
   "looks": [{"fill": "#2040ff", "outline": "#ffffff", "caption": "gum box (open)"}],
   "children": [{"name": "label", "text": "dial 1", "x": 10, "y": 60, "width": 180, "height": 30, "color": "#ffff00"}]},
  {"class": "Group", "children": []},
  {"class": "Caption", "size": [100, 200],
   "looks": [{"caption": "a rather long caption that has to wrap", "captionSize": 16}]},
  {"class": "Tight", "size": [80, 48], "looks": [{"caption": "lamp: dark", "captionSize": 14}]}
]})json";

// Members are built in declaration order and destroyed in reverse, so the library exists before
// the runtime made from it and outlives it. Keep lib declared ahead of runtime.
class StageDrawing : public ::testing::Test {
  protected:
    StageDrawing() {
        lib.loadText(kArt, "test.json");
        lib.validate();
        runtime = std::make_unique<rt::Runtime>(lib);
    }
    // Creates a clip by class name, places it, and appends it to the parent, or to the stage when
    // parent is null. Position is in the parent's own units: x = 10 inside a group scaled by 2 at
    // x = 400 lands at 400 + 10 * 2 = 420 on the stage.
    std::shared_ptr<rt::Clip> add(const std::string& cls, float x, float y,
                                  rt::DisplayObject* parent = nullptr) {
        auto c = runtime->classes().create(cls);
        c->x = x;
        c->y = y;
        (parent ? parent : &runtime->stage())->addChild(c);
        return c;
    }
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> runtime;
};

TEST_F(StageDrawing, StageStretchesToTheOutputAndScaleMultipliesDownTheTree) {
    add("Red", 100, 200);  // stage rect 100..200 x 200..250
    auto group = add("Group", 400, 100);
    group->scaleX = group->scaleY = 2;
    auto inner = add("Red", 10, 10, group.get());
    inner->scaleX = inner->scaleY = 0.5f;  // stage rect 420..520 x 120..170
    struct Size {
        int w, h;
    };
    // The last size stretches the axes differently, by 1.5 across and 0.75 down, so a renderer
    // that kept the aspect ratio would fail there.
    for (Size s : {Size{800, 480}, Size{400, 240}, Size{1200, 360}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Canvas cv(s.w, s.h);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, s.w, s.h);
        // Takes a point in stage units to the output pixel that shows it, so the same expectations
        // serve each size. At 1200 x 360, stage (470, 145) becomes x = 470 * 1200 / 800 = 705 and
        // y = 145 * 360 / 480 = 108.75, cut to 108.
        auto px = [&](float sx, float sy) {
            return cv.at(static_cast<int>(sx * s.w / 800), static_cast<int>(sy * s.h / 480));
        };
        EXPECT_EQ(px(150, 225).r, 255);
        EXPECT_EQ(px(150, 225).g, 0);
        EXPECT_EQ(px(96, 225).r, 0);
        EXPECT_EQ(px(150, 254).r, 0);
        EXPECT_EQ(px(470, 145).r, 255);
        EXPECT_EQ(px(515, 165).r, 255);
        // With an unscaled offset the inner box would start at 410 and this point would be red.
        EXPECT_EQ(px(414, 145).r, 0);  // the parent's offset scaled by 2
        // Were the inner scale ignored, the box would be 200 wide, reach 620, and cover this
        // point.
        EXPECT_EQ(px(530, 145).r, 0);  // the width scaled by 2 x 0.5
        // The outermost pixel row and column are drawn: the stage fills the output exactly.
        add("Red", 750, 440);
        r.draw(*runtime, s.w, s.h);
        EXPECT_EQ(cv.at(s.w - 1, s.h - 1).r, 255);
        // The corner box was added last, so it is the back child. Removing it gives the next size
        // the same two objects to start from.
        runtime->stage().removeChild(runtime->stage().children().back().get());
    }
}

TEST_F(StageDrawing, AlphaMultipliesAndHiddenObjectsDrawNothing) {
    struct Case {
        const char* what;
        bool visible, parentVisible;
        float alpha, parentAlpha;
        int red;  // expected red at the fill, -1: nothing at all on the output
    };
    // The last number is compared with the blue channel of the fill, which is 255 when opaque.
    // Alphas multiply from parent to child: 0.5 * 0.5 * 255 = 63.75, hence 64. Either alpha at
    // zero, or either object invisible, must blank the whole group.
    const Case cases[] = {
        {"opaque", true, true, 1, 1, 255},           {"half of half", true, true, 0.5f, 0.5f, 64},
        {"invisible", false, true, 1, 1, -1},        {"zero alpha", true, true, 0, 1, -1},
        {"invisible parent", true, false, 1, 1, -1}, {"zero-alpha parent", true, true, 1, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto group = add("Group", 0, 0);
        group->visible = k.parentVisible;
        group->alpha = k.parentAlpha;
        // Fill, outline, caption, text field and glow: none of them may show when hidden.
        auto full = add("Full", 100, 100, group.get());
        full->visible = k.visible;
        full->alpha = k.alpha;
        full->filters.push_back(rt::GlowFilter{});
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, 800, 480);
        // A left edge of -1 is how litBox() reports that no pixel is lit, so this covers the
        // outline, texts and glow as well as the fill.
        if (k.red < 0) {
            EXPECT_EQ(cv.litBox().l, -1);
        } else {
            // The tolerance of 2 absorbs rounding when two half alphas are reduced to 8 bits.
            EXPECT_NEAR(cv.at(110, 110).b, k.red, 2);  // the fill is #2040ff
        }
        group->destroy();
    }
}

TEST_F(StageDrawing, CaptionWrapsInsideItsRectsInsetAndTextFieldsFollowTheirAlignment) {
    add("Caption", 300, 100);
    {
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, 800, 480);
        auto box = cv.litBox();
        ASSERT_GE(box.l, 0) << "the caption drew nothing";
        // The caption's rect is 100 x 200 at (300, 100), so it spans 300..400 across and 100..300
        // down, which makes 200 its vertical middle.
        EXPECT_GE(box.l, 300);
        EXPECT_LT(box.r, 400);
        EXPECT_GT(box.b - box.t, 40);                // more than one line of 16 px text
        EXPECT_NEAR((box.t + box.b) / 2.0, 200, 6);  // centred vertically in 100..300
    }
    runtime->stage().children().back()->destroy();
    {
        // 78 px of text in an 80 px rect would run into its outline: it wraps inside the inset.
        add("Tight", 300, 100);
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, 800, 480);
        auto box = cv.litBox();
        ASSERT_GE(box.l, 0);
        EXPECT_GT(box.b - box.t, 20) << "two lines of 14 px text";
        EXPECT_GE(box.l, 300 + platform::kCaptionInset);
        EXPECT_LT(box.r, 380 - platform::kCaptionInset);
        runtime->stage().children().back()->destroy();
    }

    struct Case {
        const char* align;
        int minX, maxX;  // where the lit pixels may lie
    };
    // The field spans 100..500, with its middle at 300. The three accepted ranges do not overlap,
    // so text set with the wrong alignment falls outside its own range.
    for (const Case& k : {Case{"left", 100, 200}, Case{"center", 250, 350}, Case{"right", 400, 500}}) {
        SCOPED_TRACE(k.align);
        auto tf = std::make_shared<rt::TextField>(runtime.get());
        tf->text = "ok ok";
        tf->x = 100;
        tf->y = 50;
        tf->width = 400;
        tf->height = 30;
        tf->align = k.align;
        runtime->stage().addChild(tf);
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, 800, 480);
        auto box = cv.litBox();
        ASSERT_GE(box.l, 0);
        EXPECT_GE(box.l, k.minX);
        EXPECT_LE(box.r, k.maxX);
        EXPECT_GE(box.t, 50);
        EXPECT_LT(box.b, 80);
        tf->destroy();
    }
}

TEST_F(StageDrawing, SteadyFrameRendersNoNewTextAndIdleTextIsReleased) {
    auto full = add("Full", 100, 100);
    Canvas cv(800, 480);
    platform::StageRenderer r(cv.renderer, kFont);
    r.draw(*runtime, 800, 480);
    EXPECT_EQ(r.textsRendered(), 2u);  // the caption and the text field
    r.draw(*runtime, 800, 480);
    r.draw(*runtime, 800, 480);
    // The count is a running total for the renderer, not a figure per frame. Staying at 2 after
    // two more draws shows that both texts came from the cache.
    EXPECT_EQ(r.textsRendered(), 2u);
    r.draw(*runtime, 1200, 720);  // a larger window lays text out again, at its size
    EXPECT_EQ(r.textsRendered(), 4u);
    full->destroy();
    // The stage is empty by now, so no draw uses the cached texts and they age past the idle
    // limit. Zero at the end means the texts laid out for both window sizes were dropped.
    for (uint64_t i = 0; i < platform::StageRenderer::kTextIdleFrames + 70; ++i) r.draw(*runtime, 800, 480);
    EXPECT_EQ(r.cachedTexts(), 0u);
}

TEST_F(StageDrawing, MissingFontDrawsShapesAndLogsOnce) {
    const std::string missing = "/nonexistent/escape-test-font.ttf";
    int lines = 0;
    // Counts only log lines naming the missing path, each adding 0 or 1. The sink refers to a
    // local variable, so it must be replaced before the test returns.
    rt::setLogSink(
        [&](rt::LogLevel, const std::string& m) { lines += m.find(missing) != std::string::npos; });
    add("Full", 100, 100);
    // Two renderers draw twice each with the same bad path, yet one line is expected in total: the
    // failure is logged once per path across renderers, not once per renderer or frame.
    for (int i = 0; i < 2; ++i) {
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, missing);
        r.draw(*runtime, 800, 480);
        r.draw(*runtime, 800, 480);
        EXPECT_FALSE(r.hasFont());
        EXPECT_EQ(cv.at(110, 110).b, 255);
        EXPECT_EQ(r.textsRendered(), 0u);
    }
    rt::setLogSink([](rt::LogLevel level, const std::string& m) {
        if (level >= rt::LogLevel::Warn) std::fprintf(stderr, "%s\n", m.c_str());
    });
    EXPECT_EQ(lines, 1);
}

TEST_F(StageDrawing, IssuesNothingForWhatIsOutsideTheViewOrItsMaskAndBlendsOnlyWhatIsTranslucent) {
    struct Case {
        const char* what;
        float x, y;
        float alpha;
        bool masked;  // inside a 100 x 100 window at (0, 0)
        int fills;    // fill calls expected for the red box
        SDL_BlendMode blend;
    };
    // Red is 100 x 50, so at y = -60 it ends at -10, just above the view, while at x = 760 it runs
    // to 860 and still needs its fill. The blend mode is compared only for fills that were issued,
    // so in rows expecting none it has no effect.
    const Case cases[] = {
        {"in view, opaque", 100, 100, 1, false, 1, SDL_BLENDMODE_NONE},
        {"in view, translucent", 100, 100, 0.5f, false, 1, SDL_BLENDMODE_BLEND},
        {"parked right of the view", 900, 100, 1, false, 0, SDL_BLENDMODE_NONE},
        {"above the view", 100, -60, 1, false, 0, SDL_BLENDMODE_NONE},
        {"partly in view", 760, 100, 1, false, 1, SDL_BLENDMODE_NONE},
        {"inside its mask", 20, 20, 1, true, 1, SDL_BLENDMODE_NONE},
        {"outside its mask", 300, 20, 1, true, 0, SDL_BLENDMODE_NONE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto group = add("Group", 0, 0);
        if (k.masked) group->mask = rt::Rect{0, 0, 100, 100};
        auto red = add("Red", k.x, k.y, group.get());
        red->alpha = k.alpha;
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, kFont);
        std::vector<platform::DrawCall> calls;
        // Recording appends to this vector on every later draw, so it must stay alive while the
        // renderer draws.
        r.record(&calls);
        r.draw(*runtime, 800, 480);
        int fills = 0;
        for (const auto& c : calls)
            if (c.kind == platform::DrawCall::Kind::Fill) {
                ++fills;
                EXPECT_EQ(c.blend, k.blend);
            }
        EXPECT_EQ(fills, k.fills);
        // The stage's own look (800 x 480, no fill) draws nothing either; the clear and the clips
        // are all the rest.
        for (const auto& c : calls) EXPECT_NE(c.kind, platform::DrawCall::Kind::Copy);
        group->destroy();
    }
    // A whole subtree behind a window that is out of view costs no call at all.
    auto strip = add("Group", 1000, 0);
    // The mask is in the strip's own coordinates. With the strip at x = 1000 the window covers
    // 1000..1100, wholly past the right edge at 800.
    strip->mask = rt::Rect{0, 0, 100, 480};
    for (int i = 0; i < 20; ++i) add("Full", 0, i * 20.0f, strip.get());
    Canvas cv(800, 480);
    platform::StageRenderer r(cv.renderer, kFont);
    std::vector<platform::DrawCall> calls;
    r.record(&calls);
    r.draw(*runtime, 800, 480);
    EXPECT_EQ(calls.size(), 2u);  // the clip reset and the clear
    // The subtree is dropped before its captions and labels are laid out, so hidden text costs no
    // rendering either.
    EXPECT_EQ(r.textsRendered(), 0u);
}

TEST_F(StageDrawing, BitmapsAndSpriteBatches) {
    // A 2 x 2 picture scaled 10 times; a batch of 3 sprites of a 4 x 4 white image, one out of view.
    auto pic = std::make_shared<rt::Image>(2, 2, rt::argb(255, 0, 255, 0));
    pic->set(1, 1, rt::argb(255, 255, 0, 0));
    auto bm = std::make_shared<rt::Bitmap>(runtime.get(), pic);
    bm->x = 100;
    bm->y = 100;
    bm->scaleX = bm->scaleY = 10;
    runtime->stage().addChild(bm);
    auto batch = std::make_shared<rt::SpriteBatch>(runtime.get());
    auto dot = std::make_shared<rt::Image>(4, 4, rt::argb(255, 255, 255, 255));
    dot->originX = dot->originY = 2;
    batch->images.push_back(dot);
    // With its origin at (2, 2), the 4 x 4 dot at (400, 300) covers 398..402 across, so 397 stays
    // dark. Scaled by 2 at x = 500 it covers 496..504, so 497 is lit. The third ends at -48, out
    // of view.
    batch->sprites = {{400, 300}, {500, 300, 2}, {-50, 300}};
    runtime->stage().addChild(batch);
    Canvas cv(800, 480);
    platform::StageRenderer r(cv.renderer, kFont);
    std::vector<platform::DrawCall> calls;
    r.record(&calls);
    r.draw(*runtime, 800, 480);
    EXPECT_EQ(cv.at(105, 105).g, 255);  // the top-left pixel, ten times over
    EXPECT_EQ(cv.at(115, 115).r, 255);
    EXPECT_EQ(cv.at(125, 105).g, 0);
    EXPECT_EQ(cv.at(400, 300).r, 255);  // centred on its origin
    EXPECT_EQ(cv.at(397, 297).r, 0);
    EXPECT_EQ(cv.at(497, 297).r, 255);  // scaled 2 about its origin: 8 x 8
    int geometry = 0, copies = 0;
    for (const auto& c : calls) {
        if (c.kind == platform::DrawCall::Kind::Copy) {
            ++copies;
            EXPECT_EQ(c.blend, SDL_BLENDMODE_NONE);  // an opaque picture is copied straight
        }
        if (c.kind == platform::DrawCall::Kind::Geometry) {
            ++geometry;
            // Each sprite takes four vertices, and the two in view share a single geometry call: 2
            // * 4 = 8.
            EXPECT_EQ(c.vertices.size(), 8u);  // the sprite out of view is left out
        }
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(geometry, 1);
    // Moving a sprite shows at once; the images are uploaded once.
    batch->sprites[0].x = 600;
    // The sprite was edited in place, so the batch is told that its contents differ before the
    // next draw.
    batch->changed();
    r.draw(*runtime, 800, 480);
    EXPECT_EQ(cv.at(400, 300).r, 0);
    EXPECT_EQ(cv.at(600, 300).r, 255);
    // The frame's calls replayed with bare SDL draw the same picture.
    calls.clear();
    r.draw(*runtime, 800, 480);
    // SDL may queue render commands. They have to reach the surface before it is painted directly,
    // or they could land on top of the white.
    SDL_RenderFlush(cv.renderer);
    // White shows up anything the replay fails to redraw: (700, 50) turns black only if the clear
    // is replayed, and (105, 105) loses its red only if the bitmap is.
    SDL_FillRect(cv.surface, nullptr, SDL_MapRGBA(cv.surface->format, 255, 255, 255, 255));
    platform::replay(cv.renderer, calls);
    EXPECT_EQ(cv.at(700, 50).r, 0);
    EXPECT_EQ(cv.at(600, 300).r, 255);
    EXPECT_EQ(cv.at(115, 115).r, 255);
    EXPECT_EQ(cv.at(105, 105).r, 0);
}

// What an opaque draw above wholly covers is left out of the frame, and nothing else: the picture is
// the same, pixel for pixel, with and without the skip, wherever the cover falls a pixel short or lets
// what is below show through. Below lies "Full": its fill, four outline strips, caption and label.
TEST_F(StageDrawing, OnlyDrawsWhollyUnderAnOpaqueOneAreLeftOut) {
    // kAll is the sum of the draws below: 1 fill + 4 strips + 1 caption + 1 label = 7.
    constexpr int kAll = 7, kSome = -1;  // kSome: more than none, fewer than all
    struct Case {
        const char* what;
        rt::Rect cover;
        uint8_t coverAlpha;
        float objectAlpha;
        std::optional<rt::Rect> mask;
        int covered;
    };
    // Spans 90..310 by 90..210, ten units beyond Full on each side, so in the rows using it only
    // alpha or the mask can keep a draw from being skipped. The mask ends at 90 + 105 = 195 and
    // leaves the last five rows of Full showing.
    const rt::Rect around{90, 90, 220, 120};
    const Case cases[] = {
        {"an opaque box exactly over it", {100, 100, 200, 100}, 255, 1, std::nullopt, kAll},
        {"a pixel short on the left", {101, 100, 199, 100}, 255, 1, std::nullopt, kSome},
        {"a pixel short on the right", {100, 100, 199, 100}, 255, 1, std::nullopt, kSome},
        {"a pixel short at the top", {100, 101, 200, 99}, 255, 1, std::nullopt, kSome},
        {"a pixel short at the bottom", {100, 100, 200, 99}, 255, 1, std::nullopt, kSome},
        {"a translucent fill", around, 254, 1, std::nullopt, 0},
        {"an opaque fill faded", around, 255, 0.99f, std::nullopt, 0},
        {"a mask cutting the cover short", around, 255, 1, rt::Rect{90, 90, 220, 105}, kSome},
        {"a larger cover masked to it", {50, 50, 300, 200}, 255, 1, rt::Rect{100, 100, 200, 100}, kAll},
    };
    add("Full", 100, 100);
    for (const Case& k : cases) {
        auto cover = add("Group", 0, 0);
        cover->look = rt::Look{k.cover, rt::Color{30, 160, 90, k.coverAlpha}};
        cover->alpha = k.objectAlpha;
        cover->mask = k.mask;
        // The second size scales by 1.6, which puts edges between pixels: a cover starting at 101
        // begins at 161.6, while Full begins at 160.
        for (auto [w, h] : {std::pair{800, 480}, std::pair{1280, 768}}) {
            SCOPED_TRACE(std::string(k.what) + " at " + std::to_string(w) + " x " + std::to_string(h));
            Canvas skipping(w, h), full(w, h);
            platform::StageRenderer a(skipping.renderer, kFont), b(full.renderer, kFont);
            // This renderer draws everything and gives the reference picture for the one that
            // skips.
            b.setSkipCovered(false);
            a.draw(*runtime, w, h);
            b.draw(*runtime, w, h);
            // The surfaces are read directly below, so queued commands must be carried out first.
            SDL_RenderFlush(skipping.renderer);
            SDL_RenderFlush(full.renderer);
            EXPECT_EQ(std::memcmp(skipping.surface->pixels, full.surface->pixels,
                                  static_cast<size_t>(skipping.surface->pitch) * h),
                      0);
            // Covers the latest draw() alone, so one size does not add to the next.
            const auto covered = static_cast<int>(a.lastCoveredDraws());
            if (k.covered == kSome) {
                EXPECT_GT(covered, 0);
                EXPECT_LT(covered, kAll);
            } else {
                EXPECT_EQ(covered, k.covered);
            }
        }
        runtime->stage().removeChild(cover.get());
    }
}

// A file that cannot be opened gives an empty string rather than an error, so callers check the
// size before trusting a comparison.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(StageDrawing, ScreenshotIsTheSameBytesEveryRun) {
    add("Red", 100, 200);
    auto full = add("Full", 400, 50);
    full->alpha = 0.7f;
    full->filters.push_back(rt::GlowFilter{});
    TempFolder temp("escape-shot");
    const auto& dir = temp.path();
    std::string err;
    ASSERT_TRUE(platform::renderStageToPng(*runtime, kFont, (dir / "a.png").string(), err)) << err;
    ASSERT_TRUE(platform::renderStageToPng(*runtime, kFont, (dir / "b.png").string(), err)) << err;
    std::string a = readAll(dir / "a.png");
    // Two missing files would compare equal as empty strings; the size check rules that out.
    EXPECT_GT(a.size(), 100u);
    EXPECT_EQ(a, readAll(dir / "b.png"));

    SDL_Surface* png = IMG_Load((dir / "a.png").string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 480);
    Uint8 r, g, b;
    SDL_LockSurface(png);
    // Addresses pixel (150, 225), inside the red box. Rows are stepped by pitch, which may include
    // padding beyond width times bytes per pixel.
    auto* p = static_cast<uint8_t*>(png->pixels) + 225 * png->pitch + 150 * png->format->BytesPerPixel;
    Uint32 px = 0;
    // A loaded PNG may have 3 or 4 bytes per pixel, so only that many are copied into the zeroed
    // value, and the surface's own format decodes it.
    std::memcpy(&px, p, png->format->BytesPerPixel);
    SDL_GetRGB(px, png->format, &r, &g, &b);
    SDL_UnlockSurface(png);
    SDL_FreeSurface(png);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
}

TEST_F(StageDrawing, ScreenshotToAnUnwritablePathFails) {
    add("Red", 100, 200);
    auto dir = std::filesystem::temp_directory_path();
    // One path lies in a folder that does not exist, the other is itself an existing folder. Both
    // must return false with an error text naming the path.
    for (std::string path : {std::string("/nonexistent-escape-dir/shot.png"), dir.string()}) {
        SCOPED_TRACE(path);
        std::string err;
        EXPECT_FALSE(platform::renderStageToPng(*runtime, kFont, path, err));
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
}

}  // namespace
