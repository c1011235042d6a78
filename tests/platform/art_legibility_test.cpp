// The art is playable at phone size, on any frame of any screen of the main timeline, and so is the
// game as it stands after each step of the walkthrough (where the code has added children, moved
// and hidden things): the checks of legibility.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../app/game_fixture.h"
#include "../app/script_steps.h"
#include "legibility.h"

namespace {

using legibility::listed;
using legibility::Walk;

// The whole main timeline walked once, every frame of every clip on it.
struct ArtLegibility : ::testing::Test {
    rt::ClipLibrary lib;
    legibility::Fonts fonts;
    std::unique_ptr<Walk> walk;
    void SetUp() override {
        lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art");
        ASSERT_TRUE(fonts.ok && fonts.face(14)) << legibility::kFont;
        walk = std::make_unique<Walk>([this](const std::string& c) { return lib.find(c); }, fonts);
        const rt::ClipDef* root = lib.find("Ads");
        ASSERT_NE(root, nullptr);
        walk->run(*root);
        ASSERT_GT(walk->controls.size(), 100u);
    }
};

TEST_F(ArtLegibility, CaptionsAndTextsAreReadableAndFit) { EXPECT_TRUE(walk->textFaults.empty()) << listed(walk->textFaults); }

TEST_F(ArtLegibility, NothingIsDrawnOverACaption) {
    EXPECT_TRUE(walk->hiddenTextFaults.empty()) << listed(walk->hiddenTextFaults);
}

TEST_F(ArtLegibility, ControlsAreLargeEnoughToPress) { EXPECT_TRUE(walk->sizeFaults.empty()) << listed(walk->sizeFaults); }

TEST_F(ArtLegibility, CloseUpsHideTheRoomBehindThem) { EXPECT_TRUE(walk->coverFaults.empty()) << listed(walk->coverFaults); }

TEST_F(ArtLegibility, CloseUpsAndThePanelAreNotCoveredByControlsBesideThem) {
    EXPECT_GT(walk->frames.size(), 50u);
    EXPECT_TRUE(walk->frameFaults.empty()) << listed(walk->frameFaults);
}

TEST_F(ArtLegibility, ControlsShownTogetherDoNotOverlap) {
    EXPECT_TRUE(walk->overlapFaults.empty()) << listed(walk->overlapFaults);
}

TEST_F(ArtLegibility, NothingButItsOwnPartsLiesOverAControl) {
    EXPECT_TRUE(walk->coveredControlFaults.empty()) << listed(walk->coveredControlFaults);
}

// The same checks on the screens of the running game (the whole stage, the simulated ads over the
// game too), where the code has added children, moved and hidden things: after each step of the
// walkthrough and after each of its idle lines within a step, wherever the game waits for the
// player (input free). Each fault is listed once, at the first screen that shows it.
using ScreenLegibility = GameTest;

TEST_F(ScreenLegibility, EveryScreenOfTheWalkthroughPassesTheArtsChecks) {
    legibility::Fonts fonts;
    ASSERT_TRUE(fonts.ok && fonts.face(14)) << legibility::kFont;
    const auto steps = scriptSteps(std::string(ESCAPE_TEST_DIR) + "/scenarios/walkthrough.txt");
    ASSERT_GT(steps.size(), 60u);
    launch();
    std::vector<std::string> faults;
    std::set<std::string> seen;
    size_t screens = 0, screensWithControls = 0;
    auto check = [&](const std::string& when) {
        if (shell().nav().inputLocked()) return;
        legibility::LiveScreen screen(game->runtime().stage());
        Walk walk(screen.finder(), fonts, &screen);
        walk.run(screen.root(), "stage");
        ++screens;
        screensWithControls += walk.controls.empty() ? 0 : 1;
        for (const auto* list : {&walk.textFaults, &walk.hiddenTextFaults, &walk.sizeFaults, &walk.coverFaults,
                                 &walk.frameFaults, &walk.overlapFaults, &walk.coveredControlFaults})
            for (const auto& f : *list)
                if (seen.insert(f).second) faults.push_back(f + " (" + when + ")");
    };
    for (size_t k = 0; k < steps.size(); ++k) {
        const std::string step = "step " + std::to_string(k) + ", " + steps[k].substr(0, steps[k].find('\n'));
        std::istringstream lines(steps[k]);
        for (std::string line; std::getline(lines, line);) {
            play(line + "\n");
            if (HasFatalFailure()) return;
            if (line == "idle") check(step + ", after '" + line + "'");
        }
        check(step + ", at its end");
    }
    EXPECT_EQ(shell().root().currentLabel(), "finalpages");
    EXPECT_GT(screens, steps.size());
    EXPECT_GT(screensWithControls, screens / 2);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
