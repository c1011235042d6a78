// The driver's lines for the services: a wrong one says what is wrong with it, and a test whose
// video-ad service is missing still opens the walkthrough page.
#include "../app/game_fixture.h"

namespace {

// Runs each faulty script against a newly launched game and compares the whole failure text, so a
// change to the driver's wording, usage lines or line numbering must be matched in the table here.
TEST_F(GameTest, ServiceLinesOfTheDriverReportWhatIsWrong) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"interfaces\n", "line 1: usage: interfaces NAME:up|NAME:down ... | interfaces none | interfaces system"},
        {"interfaces wlan0\n", "line 1: 'wlan0' is not NAME:up or NAME:down (usage: interfaces NAME:up|NAME:down ... | "
                               "interfaces none | interfaces system)"},
        {"interfaces :up\n", "line 1: ':up' is not NAME:up or NAME:down (usage: interfaces NAME:up|NAME:down ... | "
                             "interfaces none | interfaces system)"},
        {"interfaces eth0:up wlan0:sideways\n",
         "line 1: 'wlan0:sideways' is not NAME:up or NAME:down (usage: interfaces NAME:up|NAME:down ... | "
         "interfaces none | interfaces system)"},
        {"ads maybe\n", "line 1: usage: ads fill|nofill [banner|interstitial|video ...]"},
        {"ads nofill popups\n", "line 1: unknown ad kind 'popups' (usage: ads fill|nofill [banner|interstitial|video ...])"},
        {"expect opened\n", "line 1: usage: expect opened URL ... | expect opened none"},
        {"wait 17000\nexpect opened https://play.google.com/\n", "line 2: expected opened https://play.google.com/, got none"},
        {"expect stage.ad_nothing.visible true\n", "line 1: no object 'stage.ad_nothing'"},
    };
    for (const auto& c : cases) {
        launch();
        EXPECT_EQ(failureOf(c.script), c.message) << c.script;
    }
    // The interstitial over the title takes the press meant for its rate button.
    launch();
    // The same tap is made before and after the ad is closed, so the ad alone accounts for the
    // first one opening nothing.
    play("wait 17000\ntap rateBtn\nexpect opened none\ntap stage.ad_interstitial.close\ntap rateBtn\n"
         "expect opened https://play.google.com/store/apps/details?id=com.smallstudio.escape\n");
}

TEST_F(GameTest, WithoutAVideoServiceYesOpensThePageAtOnce) {
    auto o = options();
    o.support.video = false;
    launch(o);
    // No wait stands between the tap on vid_Btn and the expectations, so the page, the hidden clip
    // and the cleared flag must all come from that tap. Hint_clicked is checked as true
    // beforehand, which makes the final false a real change.
    play(std::string("online\n") + kPastSplash +
         "tap play_btn\ntap next_btns\ntap walk_btn\nexpect flag Hint_clicked true\ntap watch_vid.vid_Btn\n"
         "expect opened https://www.example.com/smallstudio/escape/walkthrough.html\nexpect watch_vid.visible false\n"
         "expect flag Hint_clicked false\n");
}

}  // namespace
