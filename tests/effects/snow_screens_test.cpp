// The snow on the real title and end screens, with the slideshow shipped with the game.
#include "../app/game_fixture.h"
#include "effects/snow_effect.h"
#include "runtime/path.h"

namespace {

class SnowScreens : public GameTest {
protected:
    effects::SnowEffect* snow() {
        return dynamic_cast<effects::SnowEffect*>(rt::findPath(game->shell().root(), "snow"));
    }
};

TEST_F(SnowScreens, TitleAndEndScreensShowTheSlideshowUnderTheirButtons) {
    launch();
    EXPECT_EQ(snow(), nullptr);  // not on the splash
    play(kPastSplash);
    play("expect root.label playpage");
    for (int screen : {2, 12}) {
        SCOPED_TRACE(screen);
        if (screen == 12) game->shell().root().gotoAndStop(12);
        effects::SnowEffect* s = snow();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isSetUp());
        EXPECT_EQ(s->flakes()->sprites.size(), 1024u);
        EXPECT_EQ(s->entryCount(), 3u);
        // The first picture is a local file: it is there at once and fading in.
        ASSERT_NE(s->picture(), nullptr);
        ASSERT_NE(s->picture()->image, nullptr);
        EXPECT_EQ(s->picture()->image->width(), 1024);
        // Below everything else of the screen, and transparent to taps: they reach the screen itself.
        EXPECT_EQ(game->shell().root().childIndex(s), 0);
        EXPECT_EQ(game->runtime().input().hitTest({5, 5}), &game->shell().root());
    }
    // The title's buttons still work through the snow.
    game->shell().root().gotoAndStop(2);
    play("tap play_btn\nexpect root.label instrcutionpage");
    EXPECT_EQ(snow(), nullptr);
}

TEST_F(SnowScreens, EachPictureBringsItsOwnWindAndGravity) {
    launch();
    play(kPastSplash);
    effects::SnowEffect* s = snow();
    ASSERT_NE(s, nullptr);
    // winter_valley: wind 0.3, gravity 0.5, 9 s; then frozen_lake: wind -0.6, gravity 0.35.
    play("wait 3100");
    EXPECT_NEAR(s->wind(), 0.3, 1e-9);
    EXPECT_NEAR(s->gravity(), 0.5, 1e-9);
    play("wait 9000");
    EXPECT_EQ(s->nextEntry(), 2);
    EXPECT_NEAR(s->wind(), -0.6, 1e-9);
    EXPECT_NEAR(s->gravity(), 0.35, 1e-9);
    EXPECT_EQ(s->picture()->image->width(), 800);  // frozen_lake.jpg is 800 x 600
}

}  // namespace
