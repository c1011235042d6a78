// The video-ad service's side in the game: a load that is not filled is asked again after a pause
// that doubles up to a minute; the video insert shows the held video and ends its break.
#include <algorithm>
#include <iterator>

#include "ad_calls.h"

namespace {

constexpr double kLoadMs = platform::SimTimes::kVideoLoad;

int requests(Game& g) { return callCount(g, "video.request"); }

std::vector<double> requestTimes(Game& g, double ms) { return callTimes(g, "video.request", ms); }

TEST_F(GameTest, UnfilledVideoIsAskedAgainAfterAPauseThatDoublesUpToAMinute) {
    auto o = options();
    o.fill.video = false;
    launch(o);
    ASSERT_EQ(requests(*game), 1) << "the splash asks for a video";
    std::vector<double> at = requestTimes(*game, 260000);
    // Each answer comes a load's time after its request; the next request follows after the pause.
    std::vector<double> pauses = pausesAfterAnswers(0, at, kLoadMs);
    const std::vector<double> want = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    ASSERT_GE(pauses.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(pauses[k], want[k], 100) << "pause " << k;
    EXPECT_FALSE(shell().video().RequestFilled);

    // Once the service has a video again, the next try fills it, and the pause starts over: after
    // that video has been watched, the next unfilled load is tried again after the first pause.
    game->fill().video = true;
    ASSERT_EQ(requestTimes(*game, 61000).size(), 1u);
    play("wait 2000\nexpect field RequestFilled true\n");
    game->fill().video = false;
    play(std::string(kToMain) + "tap walk_btn\ntap watch_vid.vid_Btn\nexpect stage.ad_video.visible true\n");
    play("tap stage.ad_video.close\n");
    const double last = game->runtime().nowMs();
    const auto& calls = game->calls().calls;
    auto closed = std::find(calls.rbegin(), calls.rend(), "video.close");
    ASSERT_NE(closed, calls.rbegin());
    EXPECT_EQ(*std::prev(closed), "video.request") << "a closed video is followed by a request at once";
    at = requestTimes(*game, 10000);
    ASSERT_GE(at.size(), 2u);
    EXPECT_NEAR(at[0] - last - kLoadMs, 1000, 100);
    EXPECT_NEAR(at[1] - at[0] - kLoadMs, 2000, 100);
}

// The video insert, in a holder placed on the room view: its frame 97 shows the held video unless
// the device is offline, its frame 100 ends the break; the game is held under the video; a video it
// showed while the walkthrough offer was closed opens no page when it closes.
TEST_F(GameTest, VideoInsertShowsTheVideoUnlessOfflineAndOpensNoPage) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        launch();
        play(std::string("online\n") + kPastSplash + kToMain + "wait 1000\nexpect field RequestFilled true\n" +
             (offline ? "offline\nexpect flag monVal true\n" : ""));
        auto holder = game->runtime().classes().create("VideoBreak");
        ASSERT_TRUE(holder);
        holder->name = "vidMc";
        shell().root().addChild(holder);
        play("expect vidMc.frame 1\n");
        holder->gotoAndStop("video");
        // Frame 97 comes 96 frames after frame 1 (4 s), frame 100 three frames later.
        play("expect vidMc.vins.frame 1\nwait 3990\nexpect vidMc.vins.frame 96\nexpect stage.ad_video.visible false\n"
             "wait 50\nexpect vidMc.vins.frame 97\n");
        play(std::string("expect stage.ad_video.visible ") + (offline ? "false" : "true") + "\n");
        play("wait 150\nexpect vidMc.label ends\n");
        if (offline) continue;
        // The video plays to its end and closes by itself; the game is in the background under it.
        const int held = shell().clock().timerunss;
        play("wait 7000\nexpect stage.ad_video.visible true\nexpect field timedeactive true\n");
        EXPECT_EQ(shell().clock().timerunss, held) << "no second counts under the video";
        play("wait 1000\nexpect stage.ad_video.visible false\nexpect field timedeactive false\n"
             "expect opened none\nexpect flag screenDismiss false\nexpect field RequestFilled false\n"
             "wait 2000\nexpect field RequestFilled true\n");
        EXPECT_GT(shell().clock().timerunss, held);
    }
}

}  // namespace
