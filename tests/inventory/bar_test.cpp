// The inventory bar: giving and taking items, the relayout, scrolling by pages, and putting the
// held icons back when a saved game continues.
#include "../app/game_fixture.h"

namespace {


// Drives the inventory bar through the running game: scripted taps and direct bar calls change the
// held list, and the checks compare icons and the scrolled strip with where they should then
// stand. Giving an item puts it at the front and shifts the others one slot back, while taking one
// away moves the later ones up. Giving and scrolling take game time, so the tests run "idle" or
// advance the clock before they read positions; taking away is checked with no wait at all.
struct Bar : GameTest {
    rt::DisplayObject* strip() { return shell().ctl("pannals")->child("content"); }
    void inSlot(int id, int k) {
        EXPECT_EQ(shell().bar().icon(id)->x, shell().bar().slot(k)->x) << "md" << id;
        EXPECT_EQ(shell().bar().icon(id)->y, shell().bar().slot(k)->y) << "md" << id << " in nn" << k;
        EXPECT_TRUE(shell().bar().icon(id)->visible) << id;
    }
};

TEST_F(Bar, GiveGoesToTheFrontAndTakingAwayClosesTheGapAtOnce) {
    launch();
    play(std::string(kPastSplash) + kToMain);
    shell().bar().subtakeInv(61);
    play("idle\n");
    shell().bar().subtakeInv(13);
    play("idle\nexpect held 13,61\n");
    inSlot(13, 0);
    inSlot(61, 1);
    shell().bar().subtakeInv(8);
    play("idle\nexpect held 8,13,61\n");
    // No "idle" follows, so the gap must close within the call itself: 13 goes from slot 1 to 0
    // and 61 from slot 2 to 1.
    shell().bar().Splicefun(8);
    play("expect held 13,61\n");
    inSlot(13, 0);
    inSlot(61, 1);
    EXPECT_EQ(shell().bar().icon(8)->x, 1500);
    EXPECT_FALSE(shell().nav().inputLocked()) << "taking away holds no lock";
    // An item that is not held: its icon is parked, the list stays.
    shell().bar().Splicefun(40);
    play("expect held 13,61\n");
    EXPECT_EQ(shell().bar().icon(40)->y, 1500);
}

TEST_F(Bar, ScrollsByPagesWithinItsFivePages) {
    launch();
    play(std::string(kPastSplash) + kToMain);
    auto& rt = game->runtime();
    play("tap pannals.Down_Arr\n");
    EXPECT_FALSE(shell().nav().inputLocked()) << "down at the first page does nothing";
    EXPECT_EQ(strip()->y, 0);
    play("tap pannals.Up_Arr\n");
    EXPECT_TRUE(shell().nav().inputLocked());
    rt.advance(500);
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_FLOAT_EQ(strip()->y, -347);
    // One page is 347 units. With the tap above, these three make four steps, 4 * 347 = 1388,
    // which is the fifth and last page.
    for (int k = 0; k < 3; ++k) play("tap pannals.Up_Arr\nidle\n");
    EXPECT_FLOAT_EQ(strip()->y, -1388);
    play("tap pannals.Up_Arr\n");
    EXPECT_FALSE(shell().nav().inputLocked()) << "up at the last page does nothing";
    EXPECT_FLOAT_EQ(strip()->y, -1388);
    play("tap pannals.Down_Arr\nidle\n");
    EXPECT_FLOAT_EQ(strip()->y, -1041);
}

TEST_F(Bar, GiveOnTheThirdPageBringsTheFirstBackWithinATenthOfASecond) {
    launch();
    play(std::string(kPastSplash) + kToMain + "tap pannals.Up_Arr\nidle\ntap pannals.Up_Arr\nidle\n");
    EXPECT_FLOAT_EQ(strip()->y, -694);
    shell().bar().subtakeInv(5);
    // Only 100 ms pass here instead of an "idle", so the strip must cover both pages, from -694 to
    // 0, in that time.
    game->runtime().advance(100);
    EXPECT_FLOAT_EQ(strip()->y, 0);
    play("idle\n");
    inSlot(5, 0);
}

TEST_F(Bar, ContinueShowsTheSavedIconsAndGivesPendingSetIcons) {
    // The saved list holds neither 55 nor 58. The piece flags make continuing give both, 55 first
    // and then 58, so 58 ends up in front.
    writeRecord({{"lastFrame", 4}, {"array", rt::IntList{9, 4, 61}}, {"RoundCount", 2.0},
                 {"smiley2_hit", true}, {"color1_hit", true}, {"color3_hit", true}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\n"
         "expect text pannals.content.md9.gtxt 2\nidle\nexpect held 58,55,9,4,61\n"
         "expect flag smil44_hit true\nexpect flag smil45_hit true\n"
         "expect pannals.content.md55.b2.visible true\nexpect pannals.content.md55.b1.visible false\n"
         "expect pannals.content.md58.b1.visible true\nexpect pannals.content.md58.b2.visible false\n"
         "expect pannals.content.md58.b3.visible true\n");
    int k = 0;
    for (int id : {58, 55, 9, 4, 61}) inSlot(id, k++);
    // Icons that are not held are checked too, since an item given later needs its press listener
    // as well.
    for (int id = 1; id <= 67; ++id)
        EXPECT_TRUE(shell().bar().icon(id)->has(rt::EventType::PointerDown, "pannalscontentclicks")) << id;
}

}  // namespace
