// Rating, push and the store links: the end screen's rate button and more-games clip, the rating
// prompt's texts and launches, push registration, and no identifier in any log line.
#include <algorithm>
#include <cstdio>

#include "../app/game_fixture.h"
#include "runtime/log.h"
#include "runtime/path.h"
#include "services/settings.h"

namespace {

const std::string kStore = "https://play.google.com/store/apps/details?id=";

void toEndScreen(Ads& shell) {
    shell.allremovedfuns();
    shell.root().gotoAndStop("finalpages");
}

// Each game button of the more-games clip springs back from its press and opens its own game's
// store page; its rate button opens the rating page; yes and no only spring. The end screen stays.
TEST_F(GameTest, MoreGamesOpensFourStorePagesAndTheRatingPage) {
    launch();
    play(std::string(kPastSplash) + kToMain);
    toEndScreen(shell());
    const char* games[] = {"lighthouse.escape", "submarine.escape", "castle.escape", "library.escape"};
    for (int n = 1; n <= 4; ++n) {
        std::string b = "moreGames.b" + std::to_string(n);
        SCOPED_TRACE(b);
        rt::DisplayObject* btn = rt::findPath(shell().root(), b);
        ASSERT_NE(btn, nullptr);
        play("tap " + b + "\nexpect opened " + kStore + "com.smallstudio." + games[n - 1] + "\n");
        EXPECT_FLOAT_EQ(btn->scaleX, 0.7f) << "pressed";
        play("wait 100\n");
        EXPECT_GT(btn->scaleX, 0.7f);
        play("wait 150\n");
        EXPECT_FLOAT_EQ(btn->scaleX, 1.0f) << "back to its own scale";
        EXPECT_FLOAT_EQ(btn->scaleY, 1.0f);
    }
    play("tap moreGames.rateBtn\nexpect opened " + kStore + "com.smallstudio.escape\n");
    EXPECT_FLOAT_EQ(rt::findPath(shell().root(), "moreGames.rateBtn")->scaleX, 0.7f);
    for (const char* b : {"moreGames.yes", "moreGames.no"}) {
        play(std::string("wait 300\ntap ") + b + "\nexpect opened none\n");
        EXPECT_FLOAT_EQ(rt::findPath(shell().root(), b)->scaleX, 0.7f) << b;
    }
    play("wait 300\ntap rateBtn\nexpect opened " + kStore + "com.smallstudio.escape\nexpect root.label finalpages\n");
}

TEST_F(GameTest, RatingPromptIsCreatedWithItsTextsAndHearsEveryLaunch) {
    launch();
    const auto& t = game->rating().texts();
    EXPECT_EQ(t.title, "Rate This App");
    EXPECT_EQ(t.message, "If you like this app, please rate it!");
    EXPECT_EQ(t.rate, "Rate Now");
    EXPECT_EQ(t.later, "Ask Me Later");
    EXPECT_EQ(t.never, "Don't ask again");
    EXPECT_EQ(game->rating().conditions(), (std::vector<double>{0, 3, 0}));
    EXPECT_EQ(game->rating().launches(), 1);
    game->runtime().notify(rt::EventType::Invoke);  // invoked again by the system
    EXPECT_EQ(game->rating().launches(), 2);
}

// Every service call and notification is logged, push's among them, and no identifier of an account
// appears in any line.
TEST_F(GameTest, ServicesAreLoggedWithoutTheirIdentifiers) {
    std::vector<std::string> lines;
    rt::setLogSink([&lines](rt::LogLevel, const std::string& m) { lines.push_back(m); });
    launch();
    play(std::string("online\n") + kPastSplash + kToMain +
         "wait 2000\ntap walk_btn\ntap watch_vid.vid_Btn\ntap stage.ad_video.close\ntap rateBtn\n"
         "ads nofill\nrelaunch\nwait 17000\ntap privacy_btn\nwait 5000\n");
    rt::setLogSink([](rt::LogLevel level, const std::string& m) {
        if (level >= rt::LogLevel::Warn) std::fprintf(stderr, "%s\n", m.c_str());
    });
    auto logged = [&lines](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("push: token registered"));
    EXPECT_TRUE(logged("video ad: closed"));
    EXPECT_TRUE(logged("interstitial ad failed: no fill"));
    EXPECT_TRUE(logged("service: ads.showInterstitial"));
    using namespace services::settings;
    for (std::string_view secret : {kBannerUnit, kInterstitialUnit, kVideoAppId, kVideoZone, kPushAppId, kPushSender}) {
        EXPECT_FALSE(logged(std::string(secret))) << secret;
        // Nor in the services' call log.
        for (const auto& c : game->calls().calls) EXPECT_EQ(c.find(secret), std::string::npos) << c;
    }
}

}  // namespace
