// Dragging items out of the bar: the press, the release handed to the rules, and the endings.
#include "../app/game_fixture.h"
#include "runtime/path.h"

namespace {

struct ItemDrag : GameTest {
    rt::DisplayObject* at(const std::string& path) { return rt::findPath(shell().root(), path); }
    rt::Point centre(const std::string& path) { return at(path)->stageBounds().centre(); }
    rt::Clip& picture() { return *shell().clip("called"); }
};

TEST_F(ItemDrag, DropOnEmptySpaceHidesThePictureThenReturnsTheIconATenthLater) {
    continueGame(4, {14, 8});
    auto& rt = game->runtime();
    play("drag pannals.content.md14 450 300\n");
    EXPECT_EQ(picture().alpha, 0) << "the picture disappears at once";
    EXPECT_FALSE(shell().bar().icon(14)->visible);
    EXPECT_FALSE(rt.dragging());
    rt.advance(100);
    EXPECT_TRUE(shell().bar().icon(14)->visible);
    EXPECT_EQ(shell().bar().icon(14)->y, shell().bar().slot(0)->y);
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_FALSE(shell().drag().coomonboo);
    play("expect held 14,8\n");
}

TEST_F(ItemDrag, ReleaseWithinATenthOfTheLastDropDoesNotEndTheNextDrag) {
    continueGame(8, {27, 26, 8}, {{"TopCount", 3}, {"HitClip", true}});
    auto& rt = game->runtime();
    // A flower placed on its stand is spent with no animation: input is free at once, the drop guard
    // stays set for 100 ms.
    play("drag pannals.content.md27 dor5.dor.m3.box.hit\nexpect flag flower3_hit true\n");
    EXPECT_FALSE(shell().nav().inputLocked());
    rt.advance(50);
    rt.pointerDown(centre("pannals.content.md8"));
    rt.pointerMove({450, 300});
    rt.pointerUp({450, 300});
    EXPECT_TRUE(rt.dragging()) << "the second drag goes on";
    EXPECT_TRUE(rt.stage().has(rt::EventType::PointerUp, "hitfunscheck"));
    rt.advance(60);
    rt.pointerUp({450, 300});
    EXPECT_FALSE(rt.dragging());
    rt.advance(100);
    EXPECT_TRUE(shell().bar().icon(8)->visible);
}

// The return holds the input lock: a press while the dropped item flies back starts nothing.
TEST_F(ItemDrag, PressDuringTheReturnStartsNoSecondDrag) {
    continueGame(4, {14, 8});
    auto& rt = game->runtime();
    play("drag pannals.content.md14 450 300\n");
    rt.advance(50);
    EXPECT_TRUE(shell().nav().inputLocked());
    play("down pannals.content.md8\n");
    EXPECT_FALSE(rt.dragging());
    EXPECT_TRUE(shell().bar().icon(8)->visible);
    play("up pannals.content.md8\nwait 60\n");
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_TRUE(shell().bar().icon(14)->visible);
    play("expect held 14,8\n");
}

TEST_F(ItemDrag, SpentItemLeavesAtOnceAndTheOthersMoveUp) {
    continueGame(4, {61, 37, 8}, {{"TopCount", 7}, {"HitClip", true}});
    play("expect dor1.dor.m7.frame 2\ndrag pannals.content.md37 dor1.dor.m7.box.hit\n"
         "expect flag spanner_hit true\nexpect held 61,8\n");
    EXPECT_GE(rt::findPath(shell().root(), "dor1.dor.m7.box")->asClip()->currentFrame(), 2);
    EXPECT_EQ(shell().bar().icon(37)->x, 1500) << "parked out of the bar";
    EXPECT_EQ(shell().bar().icon(8)->y, shell().bar().slot(1)->y);
    EXPECT_EQ(picture().x, 1500);
}

// The room rules need the panel closed, the right room view and the close-up open; rule 1 needs it shut.
TEST_F(ItemDrag, RoomRulesHoldOnlyInTheirPlace) {
    struct Case {
        const char* what;
        std::map<std::string, rt::Value> record;
        const char* script;
    };
    const Case cases[] = {
        {"panel open", {{"TopCount", 7}, {"HitClip", true}},
         "set field DragClip true\ndrag pannals.content.md37 dor1.dor.m7.box.hit\nexpect flag spanner_hit false\n"},
        {"wrong hotspot's zone", {{"TopCount", 7}, {"HitClip", true}},
         "drag pannals.content.md14 dor1.dor.m7.box.hit\nexpect flag shavel_hit false\n"},
        {"ladder with a close-up open", {{"TopCount", 3}, {"HitClip", true}},
         "drag pannals.content.md62 dor1.dor.box.hit\nexpect flag ladder_hit false\nidle\n"
         "tap dor1.Down_btn\nidle\ndrag pannals.content.md62 dor1.dor.box.hit\nexpect flag ladder_hit true\nidle\n"
         "tap dor1.dor.m1\nidle\nexpect dor1.dor.m1.frame 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        continueGame(4, {62, 37, 14}, c.record);
        play(std::string(c.script) + "wait 200\n");
        EXPECT_FALSE(shell().drag().coomonboo);
    }
}

TEST_F(ItemDrag, ThreeFlowersOpenTheStandOnlyWithTheThird) {
    continueGame(8, {27, 26, 30}, {{"TopCount", 3}, {"HitClip", true}});
    const char* box = "dor5.dor.m3.box";
    play(std::string("drag pannals.content.md27 ") + box + ".hit\nwait 200\n"
         "expect flag flower3_hit true\nexpect " + box + ".d3.visible true\nexpect " + box + ".frame 1\n"
         "drag pannals.content.md26 " + box + ".hit\nwait 200\nexpect " + box + ".d1.visible true\n"
         "expect flag flower_hit false\n"
         "drag pannals.content.md30 " + box + ".hit\nwait 200\nexpect flag flower_hit true\nexpect held \n");
    EXPECT_GE(rt::findPath(shell().root(), box)->asClip()->currentFrame(), 2);
}

// A counted item: the press takes one unit off the count, a failed drop puts it back.
TEST_F(ItemDrag, BatteryCountGoesDownOnThePressAndBackOnAFailedDrop) {
    for (double count : {2.0, 1.0}) {
        SCOPED_TRACE(count);
        std::filesystem::remove_all(saveDir);
        continueGame(4, {9}, {{"RoundCount", count}});
        auto& rt = game->runtime();
        rt.pointerDown(centre("pannals.content.md9"));
        play("expect text pannals.content.md9.gtxt " + std::to_string(int(count) - 1) + "\n");
        EXPECT_EQ(shell().bar().icon(9)->visible, count > 1);
        rt.pointerUp({450, 300});
        rt.advance(200);
        play("expect text pannals.content.md9.gtxt " + std::to_string(int(count)) + "\nexpect held 9\n");
        EXPECT_TRUE(shell().bar().icon(9)->visible);
        EXPECT_EQ(state::MyVar::RoundCount, count);
    }
}

// Away in the middle of a drag and back through a fresh start: saved as if the item had gone back.
TEST_F(ItemDrag, DragSpanningABackgroundAndARelaunchLosesAndDoublesNothing) {
    struct Case {
        const char* what;
        rt::IntList held;
        double batteries;
        const char* icon;
        const char* after;  // checks once continued
    };
    const Case cases[] = {
        {"one of two batteries", {9, 61}, 2, "md9",
         "expect held 9,61\nexpect flag RoundCount 2\nexpect text pannals.content.md9.gtxt 2\n"},
        {"the last battery", {9, 61}, 1, "md9",
         "expect held 9,61\nexpect flag RoundCount 1\nexpect text pannals.content.md9.gtxt 1\n"},
        {"a plain item", {14, 8}, 0, "md14", "expect held 14,8\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        continueGame(4, c.held, {{"RoundCount", c.batteries}});
        auto& rt = game->runtime();
        rt.pointerDown(centre(std::string("pannals.content.") + c.icon));
        rt.pointerMove({450, 300});
        ASSERT_TRUE(rt.dragging());
        play(std::string("background\nrelaunch\n") + kPastSplash + "tap loadbtn\nidle\n" + c.after);
        EXPECT_TRUE(rt::findPath(shell().root(), std::string("pannals.content.") + c.icon)->visible);
        // Play on: the item drags and comes back as before.
        play(std::string("drag pannals.content.") + c.icon + " 450 300\nwait 200\n" + c.after);
    }
    // The last battery saved mid-drag, then the other one found: one icon, two units.
    std::filesystem::remove_all(saveDir);
    continueGame(5, {9}, {{"RoundCount", 1.0}, {"battery2_taken", true}, {"nope_hit", true}, {"TopCount", 5},
                          {"HitClip", true}});
    game->runtime().pointerDown(centre("pannals.content.md9"));
    play(std::string("background\nrelaunch\n") + kPastSplash +
         "tap loadbtn\nidle\nwait 100\ndown dor2.dor.m5.box.battery1\nidle\nexpect held 9\n"
         "expect flag RoundCount 2\nexpect text pannals.content.md9.gtxt 2\n");
}

// A further battery flies to the middle at three times the size; the icon keeps its slot.
TEST_F(ItemDrag, CountUpFlightGrowsToThreeTimesAndLeavesTheIconInPlace) {
    continueGame(4, {9, 61}, {{"RoundCount", 1.0}});
    auto& rt = game->runtime();
    float slotY = shell().bar().icon(9)->y;
    state::MyVar::RoundCount = 2;
    shell().counted().RoundStartFun1();
    EXPECT_TRUE(shell().nav().inputLocked());
    EXPECT_EQ(picture().currentFrame(), 9);
    rt.advance(500);
    EXPECT_NEAR(picture().x, 470, 0.01);
    EXPECT_NEAR(picture().y, 230, 0.01);
    EXPECT_NEAR(picture().scaleX, 3, 0.01);
    rt.advance(200);
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_EQ(picture().x, -500);
    play("expect text pannals.content.md9.gtxt 2\nexpect held 9,61\n");
    EXPECT_EQ(shell().bar().icon(9)->y, slotY);
}

}  // namespace
