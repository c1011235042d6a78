// The labels switch as a player meets it: off for a new player, switched on the title or in the
// pause overlay, seen at once (the runtime's labels layer), and kept across a relaunch and a new
// game, which replaces the save game but not the player's settings.
#include "game_fixture.h"

namespace {

class LabelsTest : public GameTest {};

TEST_F(LabelsTest, TheSwitchOnTheTitleAndInThePauseIsThePlayersAndKept) {
    launch();
    play(std::string(kPastSplash) + "expect labels_btn.frame 1\n");
    EXPECT_FALSE(game->runtime().labelsShown()) << "off by default";
    play("tap labels_btn\nexpect labels_btn.frame 2\n");
    EXPECT_TRUE(game->runtime().labelsShown());
    // Kept with the settings: a relaunch starts with them on, and so does a new game after it.
    play("relaunch\n" + std::string(kPastSplash) + "expect labels_btn.frame 2\n" + kToMain);
    EXPECT_TRUE(game->runtime().labelsShown());
    play("tap pause_btn\nexpect pauseBg.labels_btn.frame 2\ntap pauseBg.labels_btn\nexpect pauseBg.labels_btn.frame 1\n");
    EXPECT_FALSE(game->runtime().labelsShown());
    play("tap pauseBg.labels_btn\nrelaunch\n" + std::string(kPastSplash) + "expect labels_btn.frame 2\n" + kToMain);
    EXPECT_TRUE(game->runtime().labelsShown()) << "a new game keeps the player's settings";
}

}  // namespace
