// Everything the services address exists in the art, and the settings' form checks tell good
// values from bad ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../art_fixture.h"
#include "runtime/clip_library.h"
#include "services/settings.h"

namespace {

using Art = ArtLibrary;

// Looks up the clips, texts and buttons that the services reach by name in the art library, by
// class, child name and frame, then checks the labels and clip lengths their timelines depend on.
// A child renamed or moved off its frame in the art fails here instead of during play.
TEST(ServicesArt, EveryChildLabelAndFrameTheServicesAddress) {
    Art art;
    // One lookup: the child must be present on that frame of the class, so a control used on
    // several screens has a row for each frame checked.
    struct Need {
        const char* cls;
        const char* child;
        int frame;
        const char* childClass;  // "" for a shape or text
    };
    const Need needs[] = {
        // The main timeline's service controls: title, instructions, room views, end screen.
        {"Ads", "rateBtn", 2, "RateButton"},
        {"Ads", "rateBtn", 3, "RateButton"},
        {"Ads", "rateBtn", 4, "RateButton"},
        {"Ads", "rateBtn", 12, "RateButton"},
        {"Ads", "privacy_btn", 2, "Symbol109copy_52"},
        {"Ads", "dev_btn", 2, "DeveloperPageLink"},
        {"Ads", "moreGames", 12, "morebg_7copy_7"},
        {"Ads", "popUp", 1, "NoConnectionPopup"},
        {"Ads", "popUp", 12, "NoConnectionPopup"},
        {"Ads", "nMc", 4, "Symbol70copy2_4"},
        {"Ads", "nMc", 12, "Symbol70copy2_4"},
        {"Ads", "watch_vid", 4, "Symbol2copy25_368"},
        {"Ads", "watch_vid", 11, "Symbol2copy25_368"},
        {"Ads", "walk_btn", 4, "WalkButton"},
        {"Ads", "txt1", 4, ""},
        {"Ads", "ftxt", 11, ""},
        // The offer, the popup and the links.
        {"Symbol2copy25_368", "vid_Btn", 1, "OfferYesButton"},
        {"Symbol2copy25_368", "vidNo_Btn", 1, "OfferNoButton"},
        {"NoConnectionPopup", "retry_btn", 1, "RetryButton"},
        {"NoConnectionPopup", "recheck", 2, "Symbol6copy5_373"},
        {"morebg_7copy_7", "b1", 1, ""},
        {"morebg_7copy_7", "b2", 1, ""},
        {"morebg_7copy_7", "b3", 1, ""},
        {"morebg_7copy_7", "b4", 1, ""},
        {"morebg_7copy_7", "rateBtn", 1, ""},
        {"morebg_7copy_7", "yes", 1, ""},
        {"morebg_7copy_7", "no", 1, ""},
        // What the simulated services draw, and the video break.
        {"SimInterstitial", "close", 1, "SimCloseButton"},
        {"SimInterstitial", "time_txt", 1, ""},
        {"SimVideo", "close", 1, "SimCloseButton"},
        {"SimVideo", "time_txt", 1, ""},
        {"VideoBreak", "vins", 2, "Symbol1copy11_6"},
    };
    for (const auto& n : needs) {
        SCOPED_TRACE(std::string(n.cls) + "." + n.child + " on frame " + std::to_string(n.frame));
        const rt::ChildDef* c = art.child(n.cls, n.child, n.frame);
        // Fatal, since the next line dereferences the result; the first missing child ends the
        // test, and the trace names it.
        ASSERT_NE(c, nullptr);
        // An empty class name skips this check, so for shapes and texts only their presence
        // counts.
        if (*n.childClass) { EXPECT_EQ(c->className, n.childClass); }
    }
    // The re-check clip is not there on the popup's resting frame, so each try shows it anew.
    EXPECT_EQ(art.child("NoConnectionPopup", "recheck", 1), nullptr);
    // The label must sit on the frame where the table above finds the re-check clip, frame 2.
    EXPECT_EQ(art.def("NoConnectionPopup").frameOf("checking"), 2);
    EXPECT_EQ(art.def("SimBanner").frames, 2);  // smart and standard
    // Going to this label must land on the frame that holds the insert, vins on frame 2 in the
    // table.
    EXPECT_EQ(art.def("VideoBreak").frameOf("video"), 2);
    EXPECT_EQ(art.def("VideoBreak").frameOf("ends"), 3);
    // The insert shows its video on frame 97 and ends the break on frame 100, so a shorter clip
    // would never get there.
    EXPECT_GE(art.def("Symbol1copy11_6").frames, 100);
}

// Runs each form check on one good value and on bad ones that mostly differ from it in a single
// respect.
TEST(Settings, FormChecksTellGoodValuesFromBad) {
    using namespace services::settings::form;
    // The check is a plain function pointer, so the two lambdas that fix a prefix for videoId must
    // stay without captures.
    struct Case {
        const char* what;
        bool (*check)(std::string_view);
        const char* good;
        std::vector<const char*> bad;
    };
    // Near misses matter here: the good ad unit has 16 and 10 digits, and the bad ones include 15
    // and 11. The vz value in the application row has the same 21 characters as the good one, and
    // the first bad push value keeps 36 characters and four hyphens but misplaces one, so length
    // alone rejects neither.
    const Case cases[] = {
        {"ad unit", adUnit, "ca-app-pub-3172069431870156/4705822936",
         {"ca-app-pub-317206943187015/4705822936", "ca-app-pub-3172069431870156-4705822936",
          "ca-app-pub-317206943187015x/4705822936", "xx-app-pub-3172069431870156/4705822936",
          "ca-app-pub-3172069431870156/47058229361"}},
        {"video application", [](std::string_view s) { return videoId(s, "app"); }, "app5c0a9f27e13b4d6a88",
         {"app5c0a9f27e13b4d6a8", "app5C0A9F27E13B4D6A88", "vz05c0a9f27e13b4d6a88", "app5c0a9f27e13b4d6a8g"}},
        {"video zone", [](std::string_view s) { return videoId(s, "vz"); }, "vz91e2b07c4f5a3d8e16",
         {"vz91e2b07c4f5a3d8e1", "ap91e2b07c4f5a3d8e16"}},
        {"push application", uuid, "6f1c2a9e-4b7d-4e30-9a5c-1d8e2f7b3c40",
         {"6f1c2a9e4b7d-4e30-9a5c-1d8e2f7b3c40-", "6f1c2a9e-4b7d-4e30-9a5c-1d8e2f7b3c4g",
          "6f1c2a9e-4b7d-4e30-9a5c-1d8e2f7b3c4"}},
        {"web page", webPage, "https://www.example.com/a?b=c",
         {"http://www.example.com/", "https://", "https:///path", "https://exa mple.com/", "javascript:alert(1)"}},
        {"package name", packagePart, "com.smallstudio.escape",
         {"", "com..escape", ".com", "com.", "com.1escape", "Com.escape", "com.es-cape"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.check(c.good)) << c.good;
        // Not fatal, so one run reports all the bad values that a check lets through.
        for (const char* b : c.bad) EXPECT_FALSE(c.check(b)) << b;
    }
    // The package name is appended straight to this address, so it has to end with the open query
    // parameter.
    EXPECT_TRUE(endsWith(services::settings::kStoreAppPage, "id="));
    // The empty string holds no wrong character, yet must be refused too.
    EXPECT_TRUE(digits("418207536914") && !digits("41820753691x") && !digits(""));
}

}  // namespace
