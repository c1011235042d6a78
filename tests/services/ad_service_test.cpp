// Banner and interstitial ads around the game: what the networks' failures and a device without ads
// leave of the ad break, and the countdown a continued game shows.
#include <algorithm>
#include <iterator>

#include "ad_calls.h"

namespace {

constexpr double kLoadMs = platform::SimTimes::kInterstitialLoad;
const char* kPreload = "ads.loadInterstitial preload";

// Without an ad network the ad break still shows its insert, and nothing covers the game after it.
TEST_F(GameTest, AdBreakRunsItsInsertOnADeviceWithoutAds) {
    auto o = options();
    o.support.ads = false;
    launch(o);
    play(std::string("wait 17000\n") + kToMain + "set field timeCnt 2\nwait 2000\nexpect nMc.label adv\n"
         "expect nMc.ins.visible true\nwait 5200\nexpect nMc.label ends\nexpect stage.ad_interstitial.visible false\n"
         "expect stage.ad_banner.visible false\nwait 1000\nexpect text txt1 419\n");
}

// An interstitial the network cannot fill leaves the title free; the game asks again after each
// failure, after a growing pause; a banner that cannot be filled shows nothing and play goes on.
TEST_F(GameTest, UnfilledAdsShowNothingAndPlayGoesOn) {
    auto o = options();
    o.fill.interstitial = o.fill.banner = false;
    launch(o);
    play(std::string("wait 17000\nexpect stage.ad_interstitial.visible false\n") + kToMain +
         "wait 3000\nexpect stage.ad_banner.visible false\nexpect text ftxt \nexpect field timerunss 3\n");
    // The splash's preload at 0 s, then each 1.5 s load's failure followed by a pause of 1, 2 and 4 s:
    // at 2.5, 6 and 11.5 s; the next is due at 21 s.
    EXPECT_EQ(callCount(*game, kPreload), 4) << "a new preload after every failure, after its pause";
    EXPECT_EQ(callCount(*game, "ads.showBanner standard"), 0) << "the fallback changes nothing once a smart banner was asked";
    // The network fills again: the next preload waits, and the next break shows it.
    game->fill().interstitial = game->fill().banner = true;
    play("wait 2000\nset field timeCnt 1\nwait 1000\nexpect nMc.label adv\nwait 5200\n"
         "expect stage.ad_interstitial.visible true\n");
}

TEST_F(GameTest, FailedInterstitialIsAskedAgainAfterAPauseThatDoublesUpToAMinute) {
    auto o = options();
    o.fill.interstitial = false;
    launch(o);
    ASSERT_EQ(callCount(*game, kPreload), 1) << "the splash preloads one";
    const std::vector<double> pauses = pausesAfterAnswers(0, callTimes(*game, kPreload, 260000), kLoadMs);
    const std::vector<double> want = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    ASSERT_GE(pauses.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(pauses[k], want[k], 100) << "pause " << k;

    // The network fills again: the next try loads one, which waits; the next break shows it. Once it
    // is closed, the next failure is tried again after the first pause.
    game->fill().interstitial = true;
    ASSERT_EQ(callTimes(*game, kPreload, 61000).size(), 1u);
    play(std::string("wait 1500\n") + kToMain + "set field timeCnt 1\nwait 1000\nexpect nMc.label adv\nwait 5200\n"
         "expect stage.ad_interstitial.visible true\n");
    game->fill().interstitial = false;
    play("tap stage.ad_interstitial.close\n");
    const double closed = game->runtime().nowMs();
    const auto& calls = game->calls().calls;
    auto dismissed = std::find(calls.rbegin(), calls.rend(), "ads.dismissInterstitial");
    ASSERT_NE(dismissed, calls.rbegin());
    EXPECT_EQ(*std::prev(dismissed), kPreload) << "a closed interstitial is followed by a preload at once";
    const std::vector<double> at = callTimes(*game, kPreload, 10000);
    ASSERT_GE(at.size(), 2u);
    EXPECT_NEAR(at[0] - closed - kLoadMs, 1000, 100);
    EXPECT_NEAR(at[1] - at[0] - kLoadMs, 2000, 100);
}

// A continued game shows its saved countdown from its first room view on.
TEST_F(GameTest, ContinuedGameShowsItsSavedCountdown) {
    writeRecord({{"lastFrame", 4}, {"timeCnt", 100.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\nexpect text txt1 100\nwait 1000\n"
         "expect text txt1 99\n");
}

}  // namespace
