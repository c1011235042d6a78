// The art is playable at phone size, on any frame of any screen of the main timeline: the checks
// of legibility.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

}  // namespace
