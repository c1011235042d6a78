// Looks with pictures: drawn from their SVG files at the size they take on the screen, their captions
// in the labels layer, and a picture that cannot be drawn leaving its look as it was.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/temp_folder.h"
#include "platform/renderer.h"
#include "platform/screenshot.h"
#include "runtime/log.h"
#include "canvas.h"

namespace {

const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kArt = std::filesystem::path(ESCAPE_TEST_DIR) / "platform" / "picture_art" / "art";

// Pixels of the rectangle (output pixels) that are near white: a white caption drawn there.
int whiteIn(const Canvas& cv, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) {
            SDL_Color c = cv.at(x, y);
            n += c.r > 200 && c.g > 200 && c.b > 200;
        }
    return n;
}

bool same(SDL_Color c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

class LookPictures : public ::testing::Test {
  protected:
    LookPictures() {
        lib.loadDirectory(kArt);
        runtime = std::make_unique<rt::Runtime>(lib);
    }
    std::shared_ptr<rt::Clip> add(const std::string& cls, float x, float y) {
        auto c = runtime->classes().create(cls);
        c->x = x;
        c->y = y;
        runtime->stage().addChild(c);
        return c;
    }
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> runtime;
};

// The picture fills the look's rectangle at every output size, rasterised at that size: the edge
// between its halves stays one pixel sharp, where a texture of another size stretched would blur it.
TEST_F(LookPictures, FillsItsRectangleSharpAtTheSizeItIsDrawn) {
    add("Split", 100, 100);  // stage 100..200 x 100..150, red left of 150, blue right of it
    // The stage's own size, twice it (a sharper screen), and a window stretched unevenly.
    for (const auto& [w, h] : {std::pair{800, 480}, std::pair{1600, 960}, std::pair{2000, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas cv(w, h);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, w, h);
        const float kx = w / 800.0f, ky = h / 480.0f;
        const int edge = static_cast<int>(150 * kx), y = static_cast<int>(104 * ky);
        EXPECT_TRUE(same(cv.at(edge - 1, y), 255, 0, 0));
        EXPECT_TRUE(same(cv.at(edge, y), 0, 0, 255));
        EXPECT_TRUE(same(cv.at(static_cast<int>(100 * kx), y), 255, 0, 0));
        EXPECT_TRUE(same(cv.at(static_cast<int>(200 * kx) - 1, static_cast<int>(150 * ky) - 1), 0, 0, 255));
        EXPECT_TRUE(same(cv.at(static_cast<int>(100 * kx) - 1, y), 0, 0, 0));
        EXPECT_TRUE(same(cv.at(static_cast<int>(200 * kx), y), 0, 0, 0));
        EXPECT_EQ(r.pictures().rasterised(), 1u);
        // The same size again draws the texture held; a new size rasterises anew.
        r.draw(*runtime, w, h);
        EXPECT_EQ(r.pictures().rasterised(), 1u);
        r.draw(*runtime, w / 2, h / 2);
        EXPECT_EQ(r.pictures().rasterised(), 2u);
    }
}

// One picture drawn at two sizes in one frame (a bar icon and the same item on its page) is two
// textures, each drawn right, and neither is made again while both stay on the screen.
TEST_F(LookPictures, OnePictureAtTwoSizesInOneFrameIsTwoTextures) {
    auto wide = add("Split", 100, 100);
    wide->scaleX = wide->scaleY = 2;  // 100..300 x 100..200
    add("Kept", 400, 300);            // the same picture at its own size
    Canvas cv(800, 480);
    platform::StageRenderer r(cv.renderer, kFont);
    for (int i = 0; i < 3; ++i) {
        r.draw(*runtime, 800, 480);
        EXPECT_TRUE(same(cv.at(199, 104), 255, 0, 0));
        EXPECT_TRUE(same(cv.at(200, 104), 0, 0, 255));
        EXPECT_TRUE(same(cv.at(449, 302), 255, 0, 0));
        EXPECT_TRUE(same(cv.at(450, 302), 0, 0, 255));
    }
    EXPECT_EQ(r.pictures().rasterised(), 2u);
    EXPECT_EQ(r.pictures().held(), 2u);
}

// A picture's caption shows only in the labels layer, unless the look keeps it.
TEST_F(LookPictures, CaptionsShowInTheLabelsLayerOrWhenKept) {
    add("Split", 100, 100);
    add("Kept", 300, 100);
    for (bool labels : {false, true}) {
        SCOPED_TRACE(labels ? "labels on" : "labels off");
        runtime->showLabels(labels);
        Canvas cv(800, 480);
        platform::StageRenderer r(cv.renderer, kFont);
        r.draw(*runtime, 800, 480);
        EXPECT_EQ(whiteIn(cv, 100, 100, 200, 150) > 0, labels);
        EXPECT_GT(whiteIn(cv, 300, 100, 400, 150), 0);
    }
    const uint64_t off = [&] {
        runtime->showLabels(false);
        return runtime->stageSignature();
    }();
    runtime->showLabels(true);
    EXPECT_NE(runtime->stageSignature(), off);  // the window draws again when the layer is switched
}

// A missing file and one the loader cannot draw: one log line each, naming it; the look is drawn as it
// was without a picture (fill and caption), and nothing else changes.
TEST_F(LookPictures, APictureThatCannotBeDrawnIsSaidOnceAndTheLookStays) {
    std::vector<std::string> lines;
    rt::setLogSink([&](rt::LogLevel, const std::string& m) { lines.push_back(m); });
    add("Missing", 100, 100);
    add("Broken", 300, 100);
    add("Split", 500, 100);
    Canvas cv(800, 480);
    platform::StageRenderer r(cv.renderer, kFont);
    for (int i = 0; i < 3; ++i) r.draw(*runtime, 800, 480);
    rt::setLogSink([](rt::LogLevel level, const std::string& m) {
        if (level >= rt::LogLevel::Warn) std::fprintf(stderr, "%s\n", m.c_str());
    });
    ASSERT_EQ(lines.size(), 2u);
    auto said = [&](const std::string& what) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_EQ(said("fixture/none.svg"), 1);
    EXPECT_EQ(said("fixture/broken.svg"), 1);
    for (int x : {100, 300}) {
        EXPECT_TRUE(same(cv.at(x + 2, 102), 0, 255, 0));
        EXPECT_GT(whiteIn(cv, x, 100, x + 100, 150), 0);
    }
    EXPECT_TRUE(same(cv.at(502, 102), 255, 0, 0));
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(LookPictures, ScreenshotsWithPicturesAreTheSameBytesEveryRun) {
    auto split = add("Split", 100, 100);
    split->scaleX = 1.7f;
    split->alpha = 0.6f;
    add("Kept", 400, 300);
    TempFolder temp("escape-shot");
    std::string err;
    ASSERT_TRUE(platform::renderStageToPng(*runtime, kFont, (temp.path() / "a.png").string(), err)) << err;
    ASSERT_TRUE(platform::renderStageToPng(*runtime, kFont, (temp.path() / "b.png").string(), err)) << err;
    const std::string a = readAll(temp.path() / "a.png");
    EXPECT_GT(a.size(), 100u);
    EXPECT_EQ(a, readAll(temp.path() / "b.png"));
}

}  // namespace

namespace {

// The window's way: rasterised on a worker, made into textures between frames.
struct Ahead {
    Canvas cv{800, 480};
    platform::StageRenderer r{cv.renderer, kFont};
    Ahead() { r.picturesAhead(true); }
    // Takes in what the worker rasterised until nothing is waiting (the worker always finishes).
    void settle() {
        while (r.picturesWaiting()) {
            r.uploadPictures(1000);
            SDL_Delay(1);
        }
    }
};

// In the window a frame never waits for a picture: the first draw shows none and asks for it; it
// arrives between frames. Another frame of a clip on the stage is planned ahead, so when the clip
// turns to it, the first frame that shows it already has its picture.
TEST_F(LookPictures, TheWindowRasterisesOnAWorkerAndAheadOfTheFramesThatShowThem) {
    auto drawer = add("Drawer", 100, 100);
    drawer->gotoAndStop("closed");
    Ahead a;
    a.r.draw(*runtime, 800, 480);
    EXPECT_TRUE(same(a.cv.at(110, 110), 0, 0, 0));  // not there yet: nothing drawn in its place
    EXPECT_TRUE(a.r.picturesWaiting());
    a.settle();
    a.r.draw(*runtime, 800, 480);
    EXPECT_TRUE(same(a.cv.at(110, 110), 255, 0, 0));
    EXPECT_EQ(a.r.pictures().rasterised(), 2u);  // the open drawer's too, planned ahead
    drawer->gotoAndStop("open");
    a.r.draw(*runtime, 800, 480);
    EXPECT_TRUE(same(a.cv.at(110, 110), 0, 255, 0));
    EXPECT_FALSE(a.r.picturesWaiting());
}

// A new size (the window resized) is rasterised while the texture of the old one stands in.
TEST_F(LookPictures, TheWindowDrawsTheOldSizeUntilTheNewOneArrives) {
    add("Split", 100, 100);
    Ahead a;
    a.r.draw(*runtime, 800, 480);
    a.settle();
    a.r.draw(*runtime, 400, 240);
    EXPECT_TRUE(same(a.cv.at(55, 55), 255, 0, 0));  // the 800 x 480 texture, stretched
    EXPECT_TRUE(a.r.picturesWaiting());
    a.settle();
    EXPECT_EQ(a.r.pictures().rasterised(), 2u);
}

// The textures stay within their budget: what was drawn least recently makes way, what the frame
// draws never does, and what does not fit beside it is not planned.
TEST(SvgPicturesBudget, TheLeastRecentlyDrawnMakeWayAndTheFramesOwnStay) {
    Canvas cv(800, 480);
    platform::SvgPictures p(cv.renderer);
    p.setFolder(kArt.parent_path() / "svg");
    p.setAsync(true);
    const size_t one = 100 * 50 * 4;
    p.setBudget(2 * one);
    auto settle = [&](uint64_t frame) {
        while (p.waiting()) {
            p.upload(1000, frame);
            SDL_Delay(1);
        }
    };
    p.get("fixture/split", 100, 50, 1);
    p.get("fixture/green", 100, 50, 2);
    settle(2);
    EXPECT_EQ(p.bytes(), 2 * one);
    // Split drawn in frame 3 is the more recent: green makes way for a picture planned ahead.
    ASSERT_NE(p.get("fixture/split", 100, 50, 3), nullptr);
    EXPECT_TRUE(p.prefetch("fixture/red", 100, 50, 3));
    settle(3);
    EXPECT_EQ(p.bytes(), 2 * one);
    EXPECT_NE(p.get("fixture/split", 100, 50, 4), nullptr);
    EXPECT_EQ(p.get("fixture/green", 100, 50, 4), nullptr);  // gone: asked for again
    // Split and green both wanted in frame 4: red, planned in frame 3, makes way for green.
    settle(4);
    EXPECT_EQ(p.bytes(), 2 * one);
    EXPECT_NE(p.get("fixture/green", 100, 50, 4), nullptr);
    EXPECT_FALSE(p.prefetch("fixture/red", 100, 50, 4));       // nothing drawn in frame 4 may go
    EXPECT_FALSE(p.prefetch("fixture/green", 200, 100, 5));    // larger than the whole budget
    EXPECT_EQ(p.peakBytes(), 2 * one);
}

}  // namespace
