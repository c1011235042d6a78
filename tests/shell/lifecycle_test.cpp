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
    for (const Case c : {Case{1, false}, Case{2, true}, Case{50, true}, Case{88, true}, Case{89, false}}) {
        launch();
        play(kPastSplash);
        rt::Clip* nMc = shell().clip("nMc");
        nMc->gotoAndStop("adv");
        rt::Clip* ins = nMc->child("ins")->asClip();
        ins->gotoAndPlay(c.insFrame);
        play("background\n");
        EXPECT_EQ(shell().ads().adStatus, c.frozen) << c.insFrame;
        EXPECT_EQ(ins->isPlaying(), !c.frozen) << c.insFrame;
        play("foreground\n");
        EXPECT_FALSE(shell().ads().adStatus);
        EXPECT_TRUE(ins->isPlaying()) << c.insFrame;
        EXPECT_EQ(ins->currentFrame(), c.insFrame);
    }
}

// An ad break's interstitial, up at the end of the insert, 5.2 s after the break began.
const char* kToBreakInterstitial = "tap play_btn\ntap next_btns\nset field timeCnt 1\nwait 1000\nexpect nMc.label adv\n"
                                   "wait 5200\nexpect stage.ad_interstitial.visible true\n";

// On a phone a full-screen ad sends the game to the background until it closes: sounds stop, the
// clocks stand still and the game is saved. On the desktop profile the game goes on under it, as it does in the
// background there.
TEST_F(GameTest, FullScreenAdSendsThePhonesGameToTheBackgroundUntilItCloses) {
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        auto o = options();
        o.phone = phone;
        launch(o);
        play(std::string(kPastSplash) + kToBreakInterstitial);
        const auto& calls = game->calls().calls;
        auto shown = std::find(calls.rbegin(), calls.rend(), "ads.showInterstitial");
        ASSERT_NE(shown, calls.rend());
        EXPECT_EQ(std::find(calls.rbegin(), shown, "stopAllSounds") != shown, phone) << "sounds stop under the ad";
        const int held = shell().clock().timerunss;
        play("wait 3000\n");
        EXPECT_EQ(shell().play().timedeactive, phone);
        EXPECT_EQ(shell().clock().timerunss, phone ? held : held + 3);
        EXPECT_EQ(shell().ads().timeCnt, phone ? 420 : 417);
        EXPECT_EQ(recordOnDevice(), phone) << "saved as it goes to the background";
        play("tap stage.ad_interstitial.close\nexpect field timedeactive false\nwait 1000\n");
        EXPECT_EQ(shell().clock().timerunss, phone ? held + 1 : held + 4);
        EXPECT_EQ(shell().ads().timeCnt, phone ? 419 : 416);
    }
}

// The game is back in front only once the application is active and no full-screen ad covers it,
// whichever comes last.
TEST_F(GameTest, GameComesBackOnlyWhenBothTheAppAndTheAdLetIt) {
    launch();
    play(std::string(kPastSplash) + kToBreakInterstitial);
    // Away and back while the ad is up: the ad still covers the game.
    play("background\nforeground\nexpect field timedeactive true\ntap stage.ad_interstitial.close\n"
         "expect field timedeactive false\n");
    // The next break's ad closes while the app is away: the game comes back with the app.
    play("set field timeCnt 1\nwait 1000\nwait 5200\nexpect stage.ad_interstitial.visible true\nbackground\n"
         "tap stage.ad_interstitial.close\nexpect field timedeactive true\nforeground\nexpect field timedeactive false\n");
    const int now = shell().clock().timerunss;
    play("wait 2000\n");
    EXPECT_EQ(shell().clock().timerunss, now + 2);
}

}  // namespace
