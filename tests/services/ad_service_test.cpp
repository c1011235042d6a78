// Banner and interstitial ads around the game: what the networks' failures and a device without ads
// leave of the ad break, and the countdown a continued game shows.
#include <algorithm>

#include "../app/game_fixture.h"

namespace {


int count(Game& g, const std::string& call) {
    const auto& c = g.calls().calls;
    return static_cast<int>(std::count(c.begin(), c.end(), call));
}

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
// failure; a banner that cannot be filled shows nothing and play goes on.
TEST_F(GameTest, UnfilledAdsShowNothingAndPlayGoesOn) {
    auto o = options();
    o.fill.interstitial = o.fill.banner = false;
    launch(o);
    play(std::string("wait 17000\nexpect stage.ad_interstitial.visible false\n") + kToMain +
         "wait 3000\nexpect stage.ad_banner.visible false\nexpect text ftxt \nexpect field timerunss 3\n");
    EXPECT_GE(count(*game, "ads.loadInterstitial preload"), 10) << "a new preload after every failure";
    EXPECT_EQ(count(*game, "ads.showBanner standard"), 0) << "the fallback changes nothing once a smart banner was asked";
    // The network fills again: the next preload waits, and the next break shows it.
    game->fill().interstitial = game->fill().banner = true;
    play("wait 2000\nset field timeCnt 1\nwait 1000\nexpect nMc.label adv\nwait 5200\n"
         "expect stage.ad_interstitial.visible true\n");
}

// A continued game shows its saved countdown from its first room view on.
TEST_F(GameTest, ContinuedGameShowsItsSavedCountdown) {
    writeRecord({{"lastFrame", 4}, {"timeCnt", 100.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\nexpect text txt1 100\nwait 1000\n"
         "expect text txt1 99\n");
}

}  // namespace
