// Activation, deactivation, resume and the back key on the two device profiles.
#include "../app/game_fixture.h"

namespace {

TEST_F(GameTest, PhoneSubscribesTheLifecycleAndKeepsAwake) {
    launch();
    // A reference to the game's own log, so clearing it below empties what the game writes to.
    auto& calls = game->calls().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "keepAwake"), calls.end()) << "requested at launch";
    // Removes the request made at launch, so the keepAwake found next must come from the return to
    // the foreground.
    calls.clear();
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\nbackground\nforeground\n");
    EXPECT_EQ(game->calls().calls.back(), "keepAwake");
    play("background\nexpect field timedeactive true\nforeground\nexpect field timedeactive false\n");
    EXPECT_NE(std::find(game->calls().calls.begin(), game->calls().calls.end(), "stopAllSounds"),
              game->calls().calls.end());
}

TEST_F(GameTest, DesktopProfileSubscribesNoLifecycleHandlers) {
    auto o = options();
    o.phone = false;
    launch(o);
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\nbackground\nexpect field timedeactive false\n"
                                    "foreground\n");
    // The log was not cleared after launch, so this covers start-up as well as the trip to the
    // background.
    for (const auto& c : game->calls().calls) {
        EXPECT_NE(c, "keepAwake");
        EXPECT_NE(c, "stopAllSounds");
    }
}

TEST_F(GameTest, BackKeySendsTheGameToTheBackground) {
    launch();
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\nkey back\nexpect field timedeactive true\n");
}

TEST_F(GameTest, DeactivationFreezesTheAdBreakInsertOnlyInItsMiddle) {
    struct Case {
        int insFrame;
        bool frozen;
    };
    // The cases sit on both edges: frames 2 to 88 freeze the insert, while 1 and 89 let it play
    // on.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{50, true}, Case{88, true}, Case{89, false}}) {
        launch();
        play(kPastSplash);
        rt::Clip* nMc = shell().clip("nMc");
        // Puts nMc on its ad break before the insert is fetched from it.
        nMc->gotoAndStop("adv");
        rt::Clip* ins = nMc->child("ins")->asClip();
        ins->gotoAndPlay(c.insFrame);
        play("background\n");
        EXPECT_EQ(shell().adStatus, c.frozen) << c.insFrame;
        EXPECT_EQ(ins->isPlaying(), !c.frozen) << c.insFrame;
        play("foreground\n");
        EXPECT_FALSE(shell().adStatus);
        EXPECT_TRUE(ins->isPlaying()) << c.insFrame;
        // Resuming goes on from the same frame: an insert frozen at 50 is still at 50.
        EXPECT_EQ(ins->currentFrame(), c.insFrame);
    }
}

}  // namespace
