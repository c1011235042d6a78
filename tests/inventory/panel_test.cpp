// The examine panel: which press opens a page and which drags, closing it, and the set icons.
#include "../app/game_fixture.h"
#include "runtime/path.h"

namespace {

struct Panel : GameTest {
    rt::DisplayObject* at(const std::string& path) { return rt::findPath(shell().root(), path); }
    int page() { return shell().clip("panel")->currentFrame(); }
};

TEST_F(Panel, SmileyPageOpensFromACoinUntilAPieceIsPlacedThenTheSetIconTakesOver) {
    continueGame(4, {23, 44, 8});
    // The first coin opens the page; the icon stays and nothing is dragged.
    play("tap pannals.content.md23\nexpect field DragClip true\nexpect panel.frame 9\n");
    EXPECT_TRUE(shell().bar().icon(23)->visible);
    EXPECT_FALSE(game->runtime().input().dragging());
    // Pressed again on its open page, a coin drags and is placed.
    play("drag pannals.content.md23 panel.box.hit\nidle\nexpect flag smiley1_hit true\n"
         "expect panel.box.d1.visible true\nexpect panel.box.d2.visible false\nexpect held 44,8\n");
    // Closing the page with a piece placed gives the set icon, showing that piece only.
    play("tap panel.btn\nidle\nexpect field DragClip false\nexpect panel.frame 1\nexpect flag smil44_hit true\n"
         "expect held 55,44,8\n");
    EXPECT_TRUE(shell().bar().icon(55)->child("b1")->visible);
    EXPECT_FALSE(shell().bar().icon(55)->child("b2")->visible);
    // With a piece placed, another coin drags from the closed panel instead of opening the page.
    play("drag pannals.content.md44 450 300\nidle\nexpect panel.frame 1\nexpect held 55,44,8\n");
    // The set icon opens the page; closing again gives nothing more and refreshes the pieces.
    play("tap pannals.content.md55\nexpect panel.frame 9\ndrag pannals.content.md44 panel.box.hit\nidle\n"
         "expect flag smiley2_hit true\n");
    EXPECT_TRUE(shell().bar().icon(55)->child("b2")->visible) << "the set icon shows the piece at once";
    shell().bar().icon(55)->child("b2")->visible = false;
    play("tap panel.btn\nidle\nexpect held 55,8\n");
    EXPECT_TRUE(shell().bar().icon(55)->child("b2")->visible) << "closing refreshes the pieces";
}

TEST_F(Panel, ClosingTheSmileyPageWithNoPieceGivesNothing) {
    continueGame(4, {23});
    play("tap pannals.content.md23\nexpect panel.frame 9\ntap panel.btn\nidle\nexpect flag smil44_hit false\n"
         "expect held 23\n");
}

TEST_F(Panel, WhileAPageIsOpenOtherItemsAreDragged) {
    struct Case {
        const char* what;
        rt::IntList held;
        std::map<std::string, rt::Value> flags;
        const char* script;
    };
    const Case cases[] = {
        // Piece 1 has no page; the gum has its own, yet both drag while page 3 is open.
        {"piece 1 on page 3", {13, 2, 61}, {},
         "tap pannals.content.md13\nexpect panel.frame 3\ndrag pannals.content.md2 panel.box.hit\nidle\n"
         "expect flag keys_hit true\nexpect panel.frame 3\n"},
        {"the gum on page 3", {13, 61}, {},
         "tap pannals.content.md13\ndrag pannals.content.md61 450 300\nidle\nexpect panel.frame 3\nexpect held 13,61\n"},
        // A room item on its right target goes back while a page is open.
        {"the door key with a page open", {46, 51}, {{"TopCount", 4}, {"HitClip", true}},
         "tap pannals.content.md46\ndrag pannals.content.md51 dor1.dor.m4.box.hit\nidle\nexpect flag key3_hit false\n"
         "expect held 46,51\ntap panel.btn\ndrag pannals.content.md51 dor1.dor.m4.box.hit\nidle\n"
         "expect flag key3_hit true\n"},
        // The stick is a tool until it was used in f2; from then on it opens its own page.
        {"the stick before and after its use", {33}, {},
         "tap pannals.content.md33\nexpect panel.frame 1\nidle\nset flag stick_hit true\ntap pannals.content.md33\n"
         "expect panel.frame 11\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        continueGame(4, c.held, c.flags);
        play(c.script);
    }
}

TEST_F(Panel, PageClipsSwapTheExaminedItemAndRebuildFromTheFlags) {
    // The lighter: its cover once tapped, the page opens straight at the open lighter.
    continueGame(4, {46, 8}, {{"click20", true}});
    play("tap pannals.content.md46\nexpect panel.frame 5\nexpect panel.p5.label a3\nexpect panel.p5.lighter1.visible true\n"
         "tap panel.p5.lighter1\nidle\nexpect held 52,8\nexpect flag lighter1_taken true\n");
    EXPECT_EQ(shell().bar().icon(46)->x, 1500) << "the examined item leaves the bar";
    // The candle keeps its place once the lighter was used on it, and its page opens at its end.
    std::filesystem::remove_all(saveDir);
    continueGame(4, {49, 52});
    play("tap pannals.content.md49\ndrag pannals.content.md52 panel.box.hit\nidle\nwait 100\n"
         "expect flag lighter_hit true\nexpect panel.box.label a3\nexpect held 49\ntap panel.btn\n"
         "tap pannals.content.md49\nexpect panel.box.label a3\n");
}

// The remote page: two taps, two batteries, the button, and the working remote in place of the old.
TEST_F(Panel, RemotePageTakesBothBatteriesAndGivesTheWorkingRemote) {
    continueGame(4, {20, 9}, {{"RoundCount", 2.0}});
    play("tap pannals.content.md20\nexpect panel.frame 8\ntap panel.box.cc\nexpect panel.box.frame 2\n"
         "tap panel.box.cc1\nidle\nwait 50\nexpect panel.box.label a3\n"
         // The battery's icon comes back while the battery still goes in.
         "drag pannals.content.md9 panel.box.hit\nwait 600\nexpect flag battery1_hit true\nexpect panel.box.label a5\n"
         "expect flag RoundCount 1\nexpect held 20,9\n"
         "drag pannals.content.md9 panel.box.hit\nwait 600\nexpect flag battery2_hit true\nexpect panel.box.label a7\n"
         "expect held 20\n"
         "tap panel.box.cc3\nidle\nwait 50\nexpect panel.box.label a9\ntap panel.box.remote1\nidle\n"
         "expect flag remote1_taken true\nexpect held 54\n");
}

// Saved in the middle of each of the remote page's animations, the game continues at its end.
TEST_F(Panel, RemotePageSavedMidAnimationShowsTheStateReached) {
    struct Case {
        const char* what;
        std::map<std::string, rt::Value> flags;
        const char* press;  // starts the animation
        const char* label;  // where the page stands on continue
    };
    const Case cases[] = {
        {"the compartment", {{"click22", true}}, "tap panel.box.cc1\n", "a3"},
        {"the first battery", {{"click22", true}, {"click23", true}}, "drag pannals.content.md9 panel.box.hit\n", "a5"},
        {"the second battery", {{"click22", true}, {"click23", true}, {"battery1_hit", true}},
         "drag pannals.content.md9 panel.box.hit\n", "a7"},
        {"the button", {{"click22", true}, {"click23", true}, {"battery1_hit", true}, {"battery2_hit", true}},
         "tap panel.box.cc3\n", "a9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        auto flags = c.flags;
        flags["RoundCount"] = 2.0;
        continueGame(4, {20, 9}, flags);
        play(std::string("tap pannals.content.md20\n") + c.press + "wait 150\n");
        ASSERT_NE(shell().clip("panel")->child("box")->asClip()->currentLabel(), c.label) << "still animating";
        play(std::string("background\nrelaunch\n") + kPastSplash + "tap loadbtn\nidle\ntap pannals.content.md20\n"
             "expect panel.box.label " + c.label + "\n");
        EXPECT_FALSE(shell().nav().inputLocked());
    }
}

// The stick page: the magnet only after its use in f2, the rope only after the magnet.
TEST_F(Panel, StickPageTakesTheMagnetThenTheRope) {
    continueGame(4, {33, 47, 4}, {{"stick_hit", true}});
    play("tap pannals.content.md33\nexpect panel.frame 11\n"
         "drag pannals.content.md4 panel.dor11.ss\nidle\nexpect flag magnet_hit false\n"
         "drag pannals.content.md47 panel.dor11.ss\nidle\nexpect flag rope_hit false\nexpect held 33,47,4\n"
         "set flag magnet1_hit true\n"
         "drag pannals.content.md4 panel.dor11.ss\nidle\nexpect flag magnet_hit true\nexpect panel.dor11.magnet.visible true\n"
         "expect panel.dor11.frame 1\n"
         "drag pannals.content.md47 panel.dor11.ss\nidle\nexpect flag rope_hit true\nexpect panel.dor11.frame 2\n"
         "tap panel.dor11.magi\nidle\nexpect held 56\n");
}

// The clue page: the lens does nothing on the covered clue; on the uncovered one it plays, sets
// click29 and comes back to the bar, and can be dropped again.
TEST_F(Panel, CluePageReadsTheClueThroughTheLensAndGivesTheLensBack) {
    continueGame(4, {41, 5});
    // Where the drop zone shows once the clue is uncovered.
    play("tap pannals.content.md41\nexpect panel.frame 10\ndrag pannals.content.md5 555 315\nidle\n"
         "expect flag click29 false\nexpect panel.dor10.frame 1\n"
         "tap panel.dor10.cc\nexpect panel.dor10.frame 2\ndrag pannals.content.md5 panel.dor10.hit\n");
    EXPECT_FALSE(shell().bar().icon(5)->visible) << "the lens is held while the animation plays";
    play("idle\nwait 100\nexpect flag click29 true\nexpect panel.dor10.frame 2\nexpect held 41,5\n");
    EXPECT_TRUE(shell().bar().icon(5)->visible);
    play("drag pannals.content.md5 panel.dor10.hit\nidle\nwait 100\nexpect panel.dor10.frame 2\nexpect held 41,5\n");
}

// The mobile page: the back, both parts in either order, the switch, the sheet, the button, and the
// screen that then shows its code.
TEST_F(Panel, MobilePageRunsToItsScreen) {
    continueGame(4, {40, 19, 11, 42});
    play("tap pannals.content.md40\nexpect panel.frame 16\ntap panel.dor16.cc1\nidle\nwait 50\n"
         "expect panel.dor16.label a3\n"
         "drag pannals.content.md19 panel.dor16.hit\nidle\nexpect flag power_hit true\nexpect panel.dor16.power.visible true\n"
         "expect panel.dor16.label a3\n"
         "drag pannals.content.md11 panel.dor16.hit\nidle\nwait 50\nexpect panel.dor16.label b1\n"
         "tap panel.dor16.mc1\nexpect panel.dor16.label g1\n"
         "drag pannals.content.md42 panel.dor16.hit\nidle\nwait 50\nexpect flag click38 true\nexpect panel.dor16.label a5\n"
         "tap panel.dor16.mm\nidle\nexpect flag click28 true\nexpect panel.dor16.frame 105\n"
         "expect panel.dor16.screen.visible true\nwait 7000\nexpect flag click33 true\n");
    // Shown again later, the phone waits at its button with the screen on.
    play("tap panel.btn\ntap pannals.content.md40\nexpect panel.dor16.label a5\nexpect panel.dor16.screen.visible true\n");
}

// The chain's page shows the flood board's goal: seeing it is what the board waits for.
TEST_F(Panel, ChainPageShowsTheBoardsGoal) {
    continueGame(4, {31});
    play("expect flag click31 false\ntap pannals.content.md31\nexpect panel.frame 12\nexpect panel.goal.visible true\n"
         "expect flag click31 true\ntap panel.btn\nexpect held 31\n");
}

// The clue covers of the smiley page start covered on every showing; their flags stay set.
TEST_F(Panel, ClueCoversStartCoveredEveryTime) {
    continueGame(4, {55}, {{"smil44_hit", true}});
    play("tap pannals.content.md55\nexpect panel.frame 9\ntap panel.clue2.cc\nidle\nwait 100\nexpect flag hint2 true\n"
         "expect panel.clue2.frame 7\ntap panel.btn\ntap pannals.content.md55\nexpect panel.clue2.frame 1\n"
         "expect flag hint2 true\n");
}

}  // namespace
