// Moving between the room views: the arrows each view shows, the moves, the delay under the input
// lock, the transition, the record of the last view, and the first-entry setup.
#include <SDL.h>

#include "../app/game_fixture.h"
#include "platform/renderer.h"

namespace {


TEST_F(GameTest, MainShowsLeftAndUpUntilTheDoorKeyThenRightLeadsOn) {
    launch();
    play(std::string(kPastSplash) + kToMain +
         "expect Right_btn.visible false\nexpect Left_btn.visible true\nexpect Up_btn.visible true\n"
         "expect Down_btn.visible false\n"
         // Left and Up lead nowhere from "main".
         "tap Left_btn\nwait 20\nexpect root.label main\ntap Up_btn\nwait 20\nexpect root.label main\n"
         "set flag key3_hit true\n"
         "tap dor1.dor.m3\nidle\nexpect Right_btn.visible false\n"
         "tap dor1.Down_btn\nidle\nexpect Right_btn.visible true\n"
         "tap Right_btn\nidle\nexpect root.label f1\nexpect flag lastFrame 5\n"
         "wait 300\nexpect BlackTween.frame 8\n"
         "tap Up_btn\nidle\nexpect root.label f3\nexpect flag lastFrame 7\nexpect Up_btn.visible false\n"
         "tap Left_btn\nidle\nexpect root.label f2\nexpect flag lastFrame 6\n");
    EXPECT_EQ(state::MyVar::so().get("lastFrame") ? rt::toNumber(*state::MyVar::so().get("lastFrame")) : 0, 6);
}

// Every move waits 10 ms with all input off; only Right plays the transition.
TEST_F(GameTest, MoveWaitsTenMillisecondsUnderTheInputLock) {
    launch();
    play(std::string(kPastSplash) + "set flag key3_hit true\n" + kToMain);
    auto& rt = game->runtime();
    auto* black = shell().clip("BlackTween");
    ASSERT_NE(black, nullptr);
    play("down Right_btn\n");
    EXPECT_TRUE(shell().nav().inputLocked());
    rt.advance(9);
    EXPECT_EQ(shell().root().currentLabel(), "main");
    rt.advance(1);
    EXPECT_EQ(shell().root().currentLabel(), "f1");
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_TRUE(black->isPlaying());
    play("up Right_btn\nwait 500\ntap Left_btn\n");
    int rested = black->currentFrame();
    rt.advance(10);
    EXPECT_EQ(shell().root().currentLabel(), "main");
    rt.advance(200);
    EXPECT_EQ(black->currentFrame(), rested) << "Left plays no transition";
}

// The room transition as the player sees it: the stage drawn by the software renderer goes black on
// arriving through Right and clears as the fade plays out.
TEST_F(GameTest, RightMoveIsSeenAsABlackFadeThatClears) {
    launch();
    play(std::string(kPastSplash) + "set flag key3_hit true\n" + kToMain);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(surface && renderer);
    auto brightness = [&] {
        platform::StageRenderer drawer(renderer, ESCAPE_FONT_FILE);
        drawer.draw(game->runtime(), 800, 480);
        SDL_RenderFlush(renderer);
        // A point of the room away from every control.
        Uint8 r, g, b;
        Uint32 px = *reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) +
                                                     300 * surface->pitch + 300 * 4);
        SDL_GetRGB(px, surface->format, &r, &g, &b);
        return r + g + b;
    };
    int before = brightness();
    ASSERT_GT(before, 0);
    play("down Right_btn\nwait 10\nexpect root.label f1\nexpect BlackTween.visible true\n");
    EXPECT_EQ(brightness(), 0) << "the first frame of the fade is black";
    play("up Right_btn\nwait 400\nexpect BlackTween.frame 8\nexpect BlackTween.visible false\n");
    EXPECT_GT(brightness(), 0) << "the fade has cleared";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A continued game lands on its saved view and arms the shell there.
TEST_F(GameTest, ContinueOnARoomViewRunsTheFirstEntrySetupThere) {
    writeRecord({{"lastFrame", 7}, {"array", rt::IntList{62, 33}}, {"timerunss", 5}, {"score", 35}, {"timeCnt", 300.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label f3\nexpect field once true\n"
         "expect held 62,33\nexpect Up_btn.visible false\nwait 1000\nexpect field timerunss 6\n"
         "expect text timer_txt 00:06\ntap Left_btn\nidle\nexpect root.label f2\n");
    auto* nn0 = shell().bar().slot(0);
    auto* nn1 = shell().bar().slot(1);
    ASSERT_TRUE(nn0 && nn1);
    EXPECT_EQ(shell().bar().icon(62)->y, nn0->y);
    EXPECT_EQ(shell().bar().icon(33)->y, nn1->y);
}

}  // namespace
