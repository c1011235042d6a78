// The window draws a display frame only when the stage's picture changed.
#include "platform/window.h"

#include <gtest/gtest.h>

#include "../runtime/runtime_fixture.h"

namespace {

const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(Window, DrawsOnlyWhenThePictureChanges) {
    struct Case {
        const char* what;
        bool ticking;  // a text changes four times a second, as the clock's seconds do
        uint64_t minDrawn, maxDrawn;
    };
    // 1.5 s of real time: 36 display frames. A still stage is drawn once (twice if the window was
    // exposed meanwhile); a ticking one once per change.
    for (const Case& k : {Case{"still", false, 1, 2}, Case{"ticking", true, 5, 9}}) {
        SCOPED_TRACE(k.what);
        rtt::World w(R"({"clips": [{"class": "Box", "size": [100, 50], "looks": [{"fill": "#ff0000", "caption": "box"}]}]})");
        w.place("Box", 100, 100);
        auto tf = std::make_shared<rt::TextField>(w.rt.get());
        tf->text = "0";
        w.stage().addChild(tf);
        int ticks = 0;
        // The timer runs either way: frames and timers alone change nothing on the picture.
        w.rt->timers().setInterval(250, [&] {
            ++ticks;
            if (k.ticking) tf->text = std::to_string(ticks);
        });
        platform::DesktopWindow win(*w.rt, platform::WindowOptions{320, 192, kFont, "test"});
        std::string err;
        ASSERT_TRUE(win.open(err)) << err;
        w.rt->timers().setTimeout(1500, [&] { win.requestQuit(); });
        win.run();
        EXPECT_GE(w.rt->frameCount(), 30u);
        EXPECT_GE(win.framesDrawn(), k.minDrawn);
        EXPECT_LE(win.framesDrawn(), k.maxDrawn);
    }
}

}  // namespace
