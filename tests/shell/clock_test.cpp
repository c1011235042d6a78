// The game clock: counted seconds, the score, the freeze conditions and the pause.
#include "../app/game_fixture.h"

namespace {


TEST_F(GameTest, ClockShowsMinutesAndSecondsAndScoresSevenASecond) {
    launch();
    play(std::string(kPastSplash) + kToMain + "expect text timer_txt 00:00\nwait 1000\nexpect text timer_txt 00:01\n"
         "expect field score 7\nwait 58000\nexpect text timer_txt 00:59\nwait 1000\nexpect text timer_txt 01:00\n"
         "expect field score 420\n"
         // Far into a long game: three digits of minutes.
         "set field timerunss 5999\nset field score 41993\nwait 1000\nexpect text timer_txt 100:00\n"
         "expect field score 42000\n"
         // The clock stops where the score would no longer fit.
         "set field timerunss 306783378\nset field score 2147483646\nwait 2000\nexpect field timerunss 306783378\n"
         "expect field score 2147483646\n");
}

TEST_F(GameTest, SecondsThatCannotBePlayedCountNothing) {
    struct Case {
        const char* what;
        const char* hold;
        const char* release;
    };
    const Case cases[] = {
        {"paused", "tap pause_btn\n", "tap pauseBg.pause_btn\n"},
        {"in the background", "background\n", "foreground\n"},
        {"connectivity gate up", "set flag monVal true\n", "set flag monVal false\n"},
        {"walkthrough offer open", "set flag Hint_clicked true\n", "set flag Hint_clicked false\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        launch();
        play(std::string(kPastSplash) + kToMain + "wait 2000\nexpect field timerunss 2\n" + c.hold +
             "wait 5000\nexpect field timerunss 2\nexpect field score 14\n" + c.release +
             "wait 1000\nexpect field timerunss 3\nexpect field score 21\n");
    }
}

// The ad break that comes when the countdown runs out holds the clock until its insert has played.
TEST_F(GameTest, AdBreakHoldsTheClockUntilItsInsertEnds) {
    launch();
    play(std::string(kPastSplash) + kToMain + "set field timeCnt 2\nwait 2000\nexpect nMc.label adv\n");
    int held = shell().clock().timerunss;
    play("wait 4000\nexpect nMc.label adv\n");
    EXPECT_EQ(shell().clock().timerunss, held) << "no second counts during the ad break";
    EXPECT_EQ(shell().clock().score, 7 * held);
    // Its interstitial follows, and the game is in the background under it until it is closed.
    play("wait 2000\nexpect nMc.label ends\nexpect stage.ad_interstitial.visible true\nwait 2000\n");
    EXPECT_EQ(shell().clock().timerunss, held) << "no second counts under the interstitial";
    play("tap stage.ad_interstitial.close\nwait 2000\n");
    EXPECT_GE(shell().clock().timerunss, held + 1) << "the clock counts again after it";
}

TEST_F(GameTest, PauseTogglesOncePerPressWhicheverButtonTakesIt) {
    launch();
    play(std::string(kPastSplash) + kToMain +
         "tap pause_btn\nexpect pause_btn.frame 2\nexpect pauseBg.visible true\nexpect field gametimePause true\n"
         // The overlay takes presses: the room beneath does not react.
         "tap 250 160\nidle\nexpect dor1.dor.m3.frame 1\n"
         "tap pauseBg.pause_btn\nexpect pause_btn.frame 1\nexpect pauseBg.visible false\nexpect field gametimePause false\n"
         "tap pause_btn\ntap pauseBg.pause_btn\nexpect pause_btn.frame 1\nexpect pauseBg.visible false\n"
         // The visible control itself resumes: its second press reaches it above the overlay.
         "tap pause_btn\nexpect field gametimePause true\ntap pause_btn\nexpect field gametimePause false\n"
         "expect pause_btn.frame 1\nexpect pauseBg.visible false\nwait 1000\n");
    // A pause button placed inside another: the press bubbles through both, yet toggles once.
    rt::DisplayObject* outer = shell().ctl("pause_btn");
    auto inner = std::make_shared<rt::DisplayObject>(&game->runtime());
    inner->name = "inner";
    inner->look = rt::Look{rt::Rect{0, 0, 20, 20}};
    inner->on(rt::EventType::PointerDown, "pauseGame", [this](const rt::Event& e) { shell().clock().pauseGame(e); });
    outer->addChild(inner);
    play("tap pause_btn.inner\nexpect field gametimePause true\ntap pauseBg.pause_btn\nexpect field gametimePause false\n");
}

}  // namespace
