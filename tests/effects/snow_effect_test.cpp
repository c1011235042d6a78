// The snow effect: set-up, the per-frame update in its order, and the slideshow, with a picture
// source that stands in for the platform's.
#include "effects/snow_effect.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "../runtime/runtime_fixture.h"

namespace {

using effects::SnowEffect;

const char* kArt = R"({"clips": [
  {"class": "SnowEffect", "children": [{"name": "preview", "shape": {"fill": "#ffffff"}, "width": 50, "height": 50}]},
  {"class": "RedFlake", "size": [4, 2], "looks": [{"rect": [-2, -1, 4, 2], "fill": "#ff0000"}]}
]})";

// Pictures by address: there at once, failing, or held until the test lets them through.
struct FakePictures : rt::PictureSource {
    std::map<std::string, std::shared_ptr<rt::Image>> files;
    bool holdAll = false;
    std::vector<std::shared_ptr<rt::PictureRequest>> held;
    std::vector<std::string> asked;
    std::shared_ptr<rt::PictureRequest> fetch(const std::string& address) override {
        asked.push_back(address);
        auto r = std::make_shared<rt::PictureRequest>(address);
        if (holdAll) {
            held.push_back(r);
            return r;
        }
        settle(*r);
        return r;
    }
    void settle(rt::PictureRequest& r) {
        auto f = files.find(r.address());
        if (f != files.end()) r.succeed(f->second);
        else r.fail("no such file");
    }
    void release() {
        for (auto& r : held) settle(*r);
        held.clear();
    }
};

std::shared_ptr<rt::Image> picture(int w, int h, uint32_t argb) { return std::make_shared<rt::Image>(w, h, argb); }

rt::XmlElement entry(std::vector<std::pair<std::string, std::string>> attrs) { return {"picture", std::move(attrs)}; }

struct SnowWorld {
    rtt::World w{kArt};
    FakePictures pictures;
    std::shared_ptr<SnowEffect> snow;
    SnowWorld() {
        w.rt->classes().bindClass("SnowEffect", [](rt::Runtime& r, const rt::ClipDef& d) { return std::make_shared<SnowEffect>(r, d); });
        w.rt->setPictureSource(&pictures);
        snow = std::static_pointer_cast<SnowEffect>(w.rt->classes().create("SnowEffect"));
        w.stage().addChild(snow);
    }
    void setUp() { snow->setComponentInspectorSetting(false); }
    rt::Sprite& flake(int depth, int i = 0) {
        return snow->flakes()->sprites[snow->layers()[depth].first + static_cast<size_t>(i)];
    }
    // Puts the first flake of the layer at (x, y) with no drift of its own.
    rt::Sprite& still(int depth, float x, float y) {
        rt::Sprite& f = flake(depth);
        f.x = x;
        f.y = y;
        snow->drifts()[snow->layers()[depth].first] = 0;
        return f;
    }
};

TEST(SnowEffect, ConstructionTakesTheStageSizeAndDropsTheArtsChildren) {
    SnowWorld s;
    EXPECT_EQ(s.snow->width(), 800);
    EXPECT_EQ(s.snow->height(), 480);
    EXPECT_EQ(s.snow->numChildren(), 0);  // the preview the art placed is gone
    EXPECT_FALSE(s.snow->isSetUp());
    s.snow->setComponentInspectorSetting(true);  // does nothing
    EXPECT_FALSE(s.snow->isSetUp());
    s.w.frames(3);
    EXPECT_EQ(s.snow->numChildren(), 0);
}

TEST(SnowEffect, SetUpWithTheDefaults) {
    SnowWorld s;
    s.setUp();
    s.setUp();  // once only
    EXPECT_EQ(s.snow->numOfFlakes, 32);  // 1 + 1000 / 32 per layer
    ASSERT_EQ(s.snow->layers().size(), 32u);
    EXPECT_EQ(s.snow->flakes()->sprites.size(), 1024u);
    EXPECT_EQ(s.snow->flakes()->images.size(), 32u);  // one default flake per layer
    // Background at the bottom, the flakes above it, neither taking pointer input.
    ASSERT_EQ(s.snow->numChildren(), 2);
    EXPECT_EQ(s.snow->children()[0].get(), s.snow->background());
    EXPECT_EQ(s.snow->children()[1].get(), s.snow->flakes());
    EXPECT_FALSE(s.snow->flakes()->mouseEnabled);
    EXPECT_EQ(s.w.rt->input().hitTest({400, 240}), &s.w.stage());

    struct Case {
        int depth;
        double size, blur;
        int image;  // rendered width and height: 1 + floor(2 * blur + 10)
    };
    for (const Case& k : {Case{0, 6, 5.6, 22}, Case{1, 4.4, 4.8, 20}, Case{6, 330.0 / 175, 0.8, 12},
                          Case{7, 330.0 / 195, 0.8, 12}, Case{31, 330.0 / 675, 0.8, 12}}) {
        SCOPED_TRACE(k.depth);
        const SnowEffect::Layer& l = s.snow->layers()[k.depth];
        EXPECT_NEAR(l.size, k.size, 1e-9);
        EXPECT_NEAR(l.blur, k.blur, 1e-9);
        EXPECT_EQ(l.imageWidth, k.image);
        EXPECT_EQ(l.imageHeight, k.image);
        EXPECT_EQ(l.count, 32u);
        for (size_t i = 0; i < l.count; ++i) {
            const rt::Sprite& f = s.snow->flakes()->sprites[l.first + i];
            EXPECT_EQ(f.image, static_cast<uint32_t>(k.depth));
            EXPECT_GE(f.x, 0);
            EXPECT_LT(f.x, 800);
            EXPECT_GE(f.y, 0);
            EXPECT_LT(f.y, 480);
            float v = s.snow->drifts()[l.first + i];
            EXPECT_GE(v, -l.size);
            EXPECT_LT(v, l.size);
        }
    }
    // The default flake is pure white and round, at the sample's size (radius 5) on depth 0 and at
    // about 0.08 of it on depth 31; the blur spreads it, most on depth 0.
    auto litWidth = [](const rt::Image& im, uint32_t minAlpha) {
        int l = im.width(), r = -1;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.at(x, y) >> 24) >= minAlpha) l = std::min(l, x), r = std::max(r, x);
        return r - l + 1;
    };
    const rt::Image& big = *s.snow->flakes()->images[0];
    const rt::Image& small = *s.snow->flakes()->images[31];
    EXPECT_EQ(big.at(big.width() / 2, big.height() / 2) & 0xffffff, 0xffffffu);
    EXPECT_EQ(small.at(small.width() / 2, small.height() / 2) & 0xffffff, 0xffffffu);
    EXPECT_NEAR(litWidth(big, 100), 10, 3);  // about half covered near the circle's edge
    EXPECT_GT(litWidth(big, 1), 16);         // and blurred well beyond it
    EXPECT_LE(litWidth(small, 1), 4);
    EXPECT_LT(small.at(small.width() / 2, small.height() / 2) >> 24, 64u);  // a faint speck
}

TEST(SnowEffect, FallSpeedsByDepth) {
    SnowWorld s;
    s.setUp();
    // No wind, gravity 0.4: depth 0 falls 2.4 a frame; depth 31 0.391 every second frame.
    s.still(0, 100, 100);
    s.still(31, 200, 100);
    const double d31 = 0.4 * 330.0 / 675;
    s.w.frames(1);  // the toggle starts at 0, so the first frame moves every layer
    EXPECT_NEAR(s.flake(0).y, 102.4, 1e-4);
    EXPECT_NEAR(s.flake(31).y, 100 + 2 * d31, 1e-4);
    s.w.frames(1);
    EXPECT_NEAR(s.flake(0).y, 104.8, 1e-4);
    EXPECT_NEAR(s.flake(31).y, 100 + 2 * d31, 1e-4);  // not on this frame
    s.w.frames(10);
    EXPECT_NEAR(s.flake(0).y, 100 + 12 * 2.4, 1e-3);
    EXPECT_NEAR(s.flake(31).y, 100 + 12 * d31, 1e-3);  // about 0.196 a frame
    EXPECT_EQ(s.flake(0).x, 100);
    EXPECT_EQ(s.flake(31).x, 200);
}

TEST(SnowEffect, FlakesComeBackAtTheEdges) {
    struct Case {
        const char* what;
        double wind, gravity;
        float x, y;
        float wantX, wantY;
    };
    // Depth 0 (size 6): one step moves x by 6 x wind and y by 6 x gravity.
    const Case cases[] = {
        {"leaves the bottom: back at -16, x kept", 0, 0.4, 300, 479, 300, -16},
        {"leaves the right edge", 1, 0, 798, 100, -16, 100},
        {"passes -16 to the left: back at the right edge", -1, 0, -12, 100, 800, 100},
        {"on the bottom edge stays", 0, 0, 300, 480, 300, 480},
        {"negative gravity: leaves at the top", 0, -1, 300, -10, 300, -16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SnowWorld s;
        s.setUp();
        s.snow->setWind(k.wind);
        s.snow->setGravity(k.gravity);
        s.w.frames(SnowEffect::kChangeFrames);  // both at their targets
        ASSERT_EQ(s.snow->wind(), k.wind);
        s.still(0, k.x, k.y);
        s.w.frames(1);
        EXPECT_NEAR(s.flake(0).x, k.wantX, 1e-4);
        EXPECT_NEAR(s.flake(0).y, k.wantY, 1e-4);
    }
    SnowWorld s;
    s.setUp();
    s.snow->setGravity(-1);
    s.w.frames(SnowEffect::kChangeFrames);
    s.still(0, 300, 10);
    s.w.frames(20);
    EXPECT_LT(s.flake(0).y, -16 - 6 * 10);  // no wrap at the top edge: it keeps rising
}

TEST(SnowEffect, WindAndGravityChangeOverSeventyTwoFrames) {
    SnowWorld s;
    s.setUp();
    s.snow->setWind(1.2);
    s.w.frames(1);
    EXPECT_NEAR(s.snow->wind(), 1.2 / 72, 1e-12);
    EXPECT_NEAR(s.snow->gravity(), 0.4, 1e-12);  // never given a target: it stays
    s.w.frames(35);
    EXPECT_NEAR(s.snow->wind(), 0.6, 1e-12);
    // A new target restarts the count for both, each from where it is.
    s.snow->setGravity(1.0);
    s.w.frames(36);
    EXPECT_NEAR(s.snow->wind(), 0.6 + 0.6 * 36 / 72, 1e-12);
    EXPECT_NEAR(s.snow->gravity(), 0.4 + 0.6 * 36 / 72, 1e-12);
    s.w.frames(36);
    EXPECT_EQ(s.snow->wind(), 1.2);
    EXPECT_EQ(s.snow->gravity(), 1.0);
    s.w.frames(5);
    EXPECT_EQ(s.snow->wind(), 1.2);
}

TEST(SnowEffect, DoublingTheWidthDoublesEveryFlakesXInTheNextFrame) {
    SnowWorld s;
    s.setUp();
    s.w.frames(1);  // the toggle is 1 now: without the resize only layers 0 to 7 would move next
    std::vector<float> xs;
    for (const auto& f : s.snow->flakes()->sprites) xs.push_back(f.x);
    s.snow->setWidth(1600);
    EXPECT_EQ(s.snow->width(), 800);  // from the next frame
    s.w.frames(1);
    EXPECT_EQ(s.snow->width(), 1600);
    const auto& sp = s.snow->flakes()->sprites;
    int checked = 0;
    for (int d : {0, 7, 8, 31}) {
        SCOPED_TRACE(d);
        const auto& l = s.snow->layers()[d];
        const int steps = d < 8 ? 1 : 2;
        for (size_t i = l.first; i < l.first + l.count; ++i) {
            float moved = xs[i] + steps * s.snow->drifts()[i];
            if (moved > 800 || moved < -16) continue;  // came back at an edge first
            EXPECT_NEAR(sp[i].x, 2 * moved, 1e-3);
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(SnowEffect, EntryDurations) {
    struct Case {
        const char* what;
        std::optional<std::string> duration;
        int frames;
    };
    const Case cases[] = {
        {"missing", std::nullopt, 240}, {"2 is too short", "2", 240}, {"3 is too short", "3", 240},
        {"not a number", "8s", 240},    {"3.5", "3.5", 84},           {"blanks around", " 12 ", 288},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SnowWorld s;
        std::vector<std::pair<std::string, std::string>> attrs{{"url", "a.png"}};
        if (k.duration) attrs.emplace_back("duration", *k.duration);
        s.snow->load({entry(attrs)});
        EXPECT_TRUE(s.snow->isSetUp());
        EXPECT_EQ(s.snow->nextCountdown(), k.frames);
    }
}

TEST(SnowEffect, AnEntryChangesOnlyTheValuesItGives) {
    SnowWorld s;
    s.snow->load({entry({{"url", "a.png"}, {"wind", "2.4"}, {"gravity", "none"}})});
    s.w.frames(36);
    EXPECT_NEAR(s.snow->wind(), 1.2, 1e-12);
    EXPECT_NEAR(s.snow->gravity(), 0.4, 1e-12);
    s.w.frames(36);
    EXPECT_EQ(s.snow->wind(), 2.4);
    EXPECT_EQ(s.snow->gravity(), 0.4);
}

TEST(SnowEffect, SlideshowFadesInSnapshotsSkipsFailuresAndWraps) {
    SnowWorld s;
    s.pictures.files["red.png"] = picture(400, 100, rt::argb(255, 255, 0, 0));
    s.pictures.files["blue.png"] = picture(80, 48, rt::argb(255, 0, 0, 255));
    s.snow->load({entry({{"url", "red.png"}, {"duration", "4"}}), entry({{"url", "missing.png"}, {"duration", "4"}}),
                  entry({{"url", "blue.png"}, {"duration", "4"}})});
    rt::Bitmap* pic = s.snow->picture();
    ASSERT_NE(pic, nullptr);
    ASSERT_NE(pic->image, nullptr);
    EXPECT_EQ(s.snow->nextEntry(), 1);
    // The picture sits between the still image and the flakes.
    EXPECT_EQ(s.snow->background()->childIndex(pic), 1);
    // Cover fit: 400 x 100 into 800 x 480 is scaled by 4.8 and centred.
    EXPECT_FLOAT_EQ(pic->scaleX, 4.8f);
    EXPECT_FLOAT_EQ(pic->scaleY, 4.8f);
    EXPECT_FLOAT_EQ(pic->x, -560);
    EXPECT_FLOAT_EQ(pic->y, 0);
    EXPECT_TRUE(pic->smoothing);
    // The fade: from about 0 to fully opaque over 49 frames (2 s at 24 a second, plus one).
    EXPECT_EQ(pic->alpha, 0);
    EXPECT_EQ(s.snow->fadeCountdown(), 48);
    s.w.frames(1);
    EXPECT_FLOAT_EQ(pic->alpha, 0);
    s.w.frames(24);
    EXPECT_FLOAT_EQ(pic->alpha, 0.5f);
    s.w.frames(24);
    EXPECT_FLOAT_EQ(pic->alpha, 1);
    EXPECT_EQ(s.snow->fadeCountdown(), -1);
    // 4 s = 96 frames, then the countdown passes below 0 and the next entry loads: the red picture
    // becomes the still image (at the component's size) and the missing one shows nothing.
    rtt::LogCapture log;
    s.w.frames(96 + 2 - 49);
    EXPECT_EQ(s.snow->nextEntry(), 2);
    ASSERT_NE(s.snow->stillImage()->image, nullptr);
    EXPECT_EQ(s.snow->stillImage()->image->width(), 800);
    EXPECT_EQ(s.snow->stillImage()->image->height(), 480);
    EXPECT_EQ(s.snow->stillImage()->image->at(400, 240), rt::argb(255, 255, 0, 0));
    EXPECT_EQ(pic->image, nullptr);
    EXPECT_EQ(log.count("missing.png"), 1);
    // The still image stays; after the countdown the blue one comes, then the list starts again.
    s.w.frames(98);
    ASSERT_NE(pic->image, nullptr);
    EXPECT_EQ(pic->image->at(0, 0), rt::argb(255, 0, 0, 255));
    EXPECT_EQ(s.snow->stillImage()->image->at(400, 240), rt::argb(255, 255, 0, 0));
    EXPECT_EQ(s.snow->nextEntry(), 0);
    s.w.frames(98);
    EXPECT_EQ(s.snow->nextEntry(), 1);
    EXPECT_EQ(s.snow->stillImage()->image->at(400, 240), rt::argb(255, 0, 0, 255));
    EXPECT_EQ((std::vector<std::string>{"red.png", "missing.png", "blue.png", "red.png"}), s.pictures.asked);
}

TEST(SnowEffect, APictureThatArrivesLaterFadesInThenAndALateOneIsGivenUp) {
    SnowWorld s;
    s.pictures.files["a.png"] = picture(800, 480, rt::argb(255, 10, 20, 30));
    s.pictures.holdAll = true;
    s.snow->load({entry({{"url", "a.png"}, {"duration", "4"}}), entry({{"url", "b.png"}, {"duration", "4"}})});
    EXPECT_TRUE(s.snow->fetching());
    s.w.frames(5);
    EXPECT_EQ(s.snow->picture()->image, nullptr);  // nothing yet
    EXPECT_EQ(s.snow->fadeCountdown(), -1);
    s.pictures.release();
    s.w.frames(1);
    ASSERT_NE(s.snow->picture()->image, nullptr);
    EXPECT_EQ(s.snow->fadeCountdown(), 47);  // started, and counted down in this frame
    EXPECT_FALSE(s.snow->fetching());
    // The next one does not arrive before the list moves on: it is given up, never shown late.
    s.w.frames(98);
    ASSERT_EQ(s.pictures.held.size(), 1u);
    auto late = s.pictures.held[0];
    s.w.frames(98);
    EXPECT_TRUE(late->cancelled());
    s.pictures.files["b.png"] = picture(8, 8, rt::argb(255, 1, 1, 1));
    s.pictures.holdAll = false;
    s.pictures.settle(*late);
    s.w.frames(1);
    EXPECT_EQ(s.snow->picture()->image, nullptr);
}

TEST(SnowEffect, FlakeSamplesFromTheArtOrTheDefault) {
    SnowWorld s;
    s.snow->flakeSamples = {"RedFlake", "nothing-by-this-name"};
    rtt::LogCapture log;
    s.setUp();
    ASSERT_EQ(s.snow->flakes()->images.size(), 64u);  // two samples per layer
    const rt::Image& red = *s.snow->flakes()->images[0];
    const rt::Image& white = *s.snow->flakes()->images[1];
    EXPECT_EQ(red.at(red.width() / 2, red.height() / 2) & 0xffffff, 0xff0000u);
    EXPECT_EQ(white.at(white.width() / 2, white.height() / 2) & 0xffffff, 0xffffffu);
    // Flake i of a layer uses sample i mod 2.
    EXPECT_EQ(s.flake(3, 0).image, 6u);
    EXPECT_EQ(s.flake(3, 1).image, 7u);
    EXPECT_EQ(log.count("nothing-by-this-name"), 1);
}

TEST(SnowEffect, LoadWithoutAListSetsUpOnly) {
    SnowWorld s;
    s.snow->load();
    EXPECT_TRUE(s.snow->isSetUp());
    EXPECT_EQ(s.snow->picture(), nullptr);
    s.w.frames(300);
    EXPECT_TRUE(s.pictures.asked.empty());
}

TEST(SnowEffect, SlideshowListTakesRelativePicturesFromItsFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("escape-snow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "art");
    std::ofstream(dir / "art" / "list.xml")
        << R"(<list><picture url="../pics/a.jpg" duration="5"/><picture url="http://127.0.0.1:9/b.png"/>)"
           R"(<!-- a note --><picture url="/abs/c.png"/></list>)";
    std::ofstream(dir / "art" / "broken.xml") << "<list>\n<picture url='a.jpg'>\n</list>";
    std::vector<SnowEffect::Entry> entries;
    std::string err;
    ASSERT_TRUE(effects::readSlideshow(dir / "art" / "list.xml", entries, err)) << err;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].attribute("url"), (dir / "pics" / "a.jpg").string());
    EXPECT_EQ(entries[0].attribute("duration"), "5");
    EXPECT_EQ(entries[1].attribute("url"), "http://127.0.0.1:9/b.png");
    EXPECT_EQ(entries[2].attribute("url"), "/abs/c.png");
    struct Bad {
        const char* file;
        const char* says;
    };
    for (const Bad& b : {Bad{"broken.xml", "broken.xml: line 3"}, Bad{"none.xml", "none.xml: cannot be read"}}) {
        SCOPED_TRACE(b.file);
        EXPECT_FALSE(effects::readSlideshow(dir / "art" / b.file, entries, err));
        EXPECT_NE(err.find(b.says), std::string::npos) << err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
