// The road from start-up to the first room view and back through the end screen.
#include "../app/game_fixture.h"
#include "runtime/path.h"

namespace {

// Entering "main" records it as the last room view; everything else is as a new game starts.
TEST_F(GameTest, NewGameReachesTheFirstRoomWithEveryMemberAtItsStartValue) {
    launch();
    play(std::string(kPastSplash) +
         "expect root.label playpage\n"
         "tap play_btn\n"
         "expect root.label instrcutionpage\n"
         "tap next_btns\n"
         "expect root.label main\n"
         "expect field gametimeStart true\n"
         "expect flag monopen true\n"
         "expect field timeCnt 420\n"
         "expect flag lastFrame 4\n");
    for (const auto& m : state::MyVar::members()) {
        if (std::string(m.name) == "monopen" || std::string(m.name) == "lastFrame") continue;
        EXPECT_EQ(rt::toNumber(state::MyVar::get(m), 0), 0) << m.name;
        if (m.kind == state::MyVar::Kind::Bool) { EXPECT_FALSE(std::get<bool>(state::MyVar::get(m))) << m.name; }
    }
}

// The first room view of a play, new or continued, arms the controls a player presses (the hand
// cursor, no keyboard focus) and hides the room transition until a move plays it.
TEST_F(GameTest, FirstRoomViewArmsTheControlsAndHidesTheOverlays) {
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "continued" : "new game");
        if (continued) writeRecord({{"lastFrame", 4}});
        launch();
        play(std::string(kPastSplash) + (continued ? "tap loadbtn\nexpect root.label main\n" : kToMain));
        auto at = [this](const char* path) { return rt::findPath(shell().root(), path); };
        for (const char* path : {"pannals", "pause_btn", "walk_btn", "hint_btn", "Right_btn"}) EXPECT_TRUE(at(path)->buttonMode) << path;
        for (const char* path : {"pannals", "panel.btn", "walk_btn", "Left_btn"}) EXPECT_FALSE(at(path)->tabEnabled) << path;
        EXPECT_TRUE(at("panel.btn")->has(rt::EventType::PointerDown, "btncloserfuns"));
        play("expect BlackTween.visible false\n");
        std::filesystem::remove_all(saveDir);
    }
}

TEST_F(GameTest, SplashHoldsFiveSecondsThenPlaysItsFramesToTheTitle) {
    launch();
    // The hold ends at 5000 ms, on a display frame: that frame's timeline step already moves the splash
    // on from frame 2, so frame 274 comes 271 frames later, at 16292 ms.
    play("wait 4999\nexpect splash.frame 1\nwait 2\nexpect splash.frame 3\n"
         "wait 11249\nexpect root.frame 1\nexpect splash.frame 273\nwait 50\nexpect root.label playpage\n");
}

TEST_F(GameTest, ContinueButtonFollowsTheStoredRecord) {
    struct Case {
        const char* name;
        std::map<std::string, rt::Value> record;
        int frame;
    };
    const Case cases[] = {
        {"nothing stored", {}, 1},
        {"a game in the first room", {{"lastFrame", 4}}, 2},
        {"data but no room view", {{"lastFrame", 0}, {"score", 14}}, 1},
        {"data without lastFrame", {{"score", 14}}, 1},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(saveDir);
        if (!c.record.empty()) writeRecord(c.record);
        launch();
        play(std::string(kPastSplash) + "expect loadbtn.frame " + std::to_string(c.frame) + "\ntap loadbtn\n");
        if (c.frame == 1) EXPECT_EQ(game->runtime().stage().child("root")->asClip()->currentLabel(), "playpage") << c.name;
        else EXPECT_EQ(shell().root().currentLabel(), "main") << c.name;
    }
}

TEST_F(GameTest, ContinueGoesOnWithTheSavedCountdown) {
    writeRecord({{"lastFrame", 4}, {"timeCnt", 100.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\nexpect field gametimeStart true\n"
                                    "expect flag monopen true\nexpect field timeCnt 100\nwait 1000\nexpect field timeCnt 99\n");
}

TEST_F(GameTest, BackgroundOnTitleAndInstructionsWritesNothing) {
    launch();
    play(std::string(kPastSplash) + "background\nforeground\ntap play_btn\nbackground\nforeground\n");
    EXPECT_FALSE(recordOnDevice());
}

TEST_F(GameTest, PlayDeletesTheSaveBeforeTheInstructions) {
    writeRecord({{"lastFrame", 6}});
    launch();
    play(std::string(kPastSplash) + "expect loadbtn.frame 2\ntap play_btn\n");
    EXPECT_FALSE(recordOnDevice());
    play("relaunch\n" + std::string(kPastSplash) + "expect loadbtn.frame 1\n");
}

TEST_F(GameTest, EndScreenShowsTheScoreAndAgainResetsEverything) {
    launch();
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\nset field score 91\nset flag gum_taken true\n");
    shell().allremovedfuns();
    shell().root().gotoAndStop("finalpages");
    play("expect text total_txt 91\nexpect field gameStatus true\nexpect field gametimeStart false\n"
         "tap again_btn\nexpect root.label playpage\nexpect flag gum_taken false\nexpect flag monopen false\n"
         "expect field score 0\nexpect held\nexpect loadbtn.frame 1\n");
    EXPECT_FALSE(recordOnDevice());
}

TEST_F(GameTest, ServicesStartInOrderAndTheSplashAsksForAds) {
    launch();
    const std::vector<std::string> start = {"ads.init", "push.setup true", "rating.create Rate This App",
                                            "video.configure"};
    auto& calls = game->calls().calls;
    ASSERT_GE(calls.size(), start.size() + 2);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4), start);
    // The splash's frame 1 runs during the launch; the system's invocation comes after it.
    EXPECT_EQ(calls[4], "ads.loadInterstitial preload");
    EXPECT_EQ(calls[5], "video.request");
    EXPECT_EQ(calls[6], "rating.appLaunched");
}

TEST_F(GameTest, UnsupportedServicesAreSkipped) {
    auto o = options();
    o.support = {false, false, false, false};
    launch(o);
    // No interstitial covers the title.
    play("wait 17000\ntap rateBtn\ntap play_btn\ntap next_btns\nexpect root.label main\nwait 5000\n");
    play("expect stage.ad_banner.visible false\nexpect stage.ad_interstitial.visible false\n");
    // Only the device's own keep-awake, requested at launch.
    EXPECT_EQ(game->calls().calls, std::vector<std::string>{"keepAwake"});
}

TEST_F(GameTest, RateButtonOpensTheRatingPage) {
    launch();
    play(std::string(kPastSplash) + "tap rateBtn\n"
         "expect opened https://play.google.com/store/apps/details?id=com.smallstudio.escape\n");
}

TEST_F(GameTest, ExitDialogEndsTheApplicationAndTheFrostLetsPressesThrough) {
    launch();
    play(std::string(kPastSplash) + "tap exit_dialog.okBtn\n");
    EXPECT_TRUE(game->device().exitRequested());
    // The frost overlay lies over the whole title screen, yet the buttons under it still work.
    launch();
    play(std::string(kPastSplash) + "tap play_btn\nexpect root.label instrcutionpage\n");
}

}  // namespace

namespace {

// Going to the background during play saves the game, and a "saved" sign says so; it stays while
// the game is away and goes a moment after it is back.
TEST_F(GameTest, TheSavedSignShowsWhenGoingToTheBackgroundSaves) {
    launch();
    play(std::string(kPastSplash) + kToMain + "expect saved_sign.visible false\nbackground\nexpect saved_sign.visible true\n"
         "wait 5000\nexpect saved_sign.visible true\nforeground\nwait 1500\nexpect saved_sign.visible true\n"
         "wait 1000\nexpect saved_sign.visible false\n");
    EXPECT_TRUE(recordOnDevice());
}

}  // namespace
