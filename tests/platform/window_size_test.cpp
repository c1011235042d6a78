// The window's first size: the stage's shape at the largest size that fits, centred, never at a
// negative place, never below the readable minimum.
#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

TEST(WindowSize, FitsTheStageShapeIntoTheDisplay) {
    struct Case {
        const char* what;
        int x, y, w, h, borderW, borderH;
        platform::WindowPlace want;
    };
    const Case cases[] = {
        {"a wide screen: the height decides", 0, 0, 1920, 1080, 0, 0, {60, 0, 1800, 1080}},
        {"a small laptop screen with a title bar", 0, 0, 1024, 640, 0, 30, {4, 0, 1015, 609}},
        {"a tall screen: the width decides", 0, 0, 1080, 1920, 0, 0, {0, 636, 1080, 648}},
        {"a second display to the right, below a panel", 1920, 40, 1280, 984, 0, 0, {1920, 148, 1280, 768}},
        {"a tiny display: the readable minimum", 0, 0, 320, 240, 0, 0, {0, 0, 600, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WindowPlace p = platform::fitStage(c.x, c.y, c.w, c.h, c.borderW, c.borderH);
        EXPECT_EQ(p.x, c.want.x);
        EXPECT_EQ(p.y, c.want.y);
        EXPECT_EQ(p.w, c.want.w);
        EXPECT_EQ(p.h, c.want.h);
        EXPECT_EQ(p.w * 3, p.h * 5) << "the stage's shape";
    }
}

// Resized to any shape, the window shows the stage at its 5:3 shape, centred, with bars beside it.
TEST(WindowSize, TheStageKeepsItsShapeWithBarsInAnyWindow) {
    struct Case {
        const char* what;
        int w, h;
        platform::WindowPlace want;
    };
    const Case cases[] = {
        {"the stage's own shape: no bars", 1000, 600, {0, 0, 1000, 600}},
        {"wider: bars at the sides", 1000, 400, {166, 0, 667, 400}},
        {"taller: bars at the top and bottom", 800, 800, {0, 160, 800, 480}},
        {"a window of nothing yet", 0, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::WindowPlace v = platform::letterbox(c.w, c.h);
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.w, c.want.w);
        EXPECT_EQ(v.h, c.want.h);
    }
}

}  // namespace
