// Opening and closing close-ups in the rooms: arming, gates, drawing order, the saved open close-up.
#include "../app/game_fixture.h"

namespace {


// Names in child-list order, which is also drawing order: the last name is the one in front. The
// names are copied, so a later reordering leaves an earlier result unchanged.
std::vector<std::string> childOrder(rt::DisplayObject& o) {
    std::vector<std::string> names;
    for (const auto& c : o.children()) names.push_back(c->name);
    return names;
}

TEST_F(GameTest, OpeningAndClosingLeavesTheHotspotArmedAndTheOrderAsBefore) {
    launch();
    play(std::string(kPastSplash) + kToMain);
    rt::DisplayObject* room = shell().ctl("dor1")->child("dor");
    // Must be read before the tap, since opening moves m3 to the end of the list.
    auto before = childOrder(*room);
    play("tap dor1.dor.m3\n");
    // No time has been waited out since the tap, so this sees the gap before the close-up opens:
    // lock and HitClip are already set, while the frame changes only after the 10 ms wait below.
    EXPECT_TRUE(shell().nav().inputLocked());
    EXPECT_TRUE(state::MyVar::HitClip);
    // TopCount holds the number of the open close-up, 3 for m3, and 0 when none is open.
    play("wait 10\nexpect dor1.dor.m3.frame 2\nexpect flag TopCount 3\nexpect dor1.Down_btn.visible true\n"
         "expect Left_btn.visible false\nexpect Up_btn.visible false\n");
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_EQ(room->children().back()->name, "m3");
    // Waiting 9 and then 1 pins the closing delay: m3 is still on frame 2 at 9 ms and back on
    // frame 1 at 10 ms.
    play("tap dor1.Down_btn\nwait 9\nexpect dor1.dor.m3.frame 2\nwait 1\nexpect dor1.dor.m3.frame 1\n"
         "expect flag TopCount 0\nexpect flag HitClip false\nexpect dor1.Down_btn.visible false\n"
         "expect Left_btn.visible true\nexpect Up_btn.visible true\nexpect Right_btn.visible false\n");
    EXPECT_EQ(childOrder(*room), before);
    // A second opening shows that closing put the click handler back.
    play("tap dor1.dor.m3\nidle\nexpect dor1.dor.m3.frame 2\n");
}

TEST_F(GameTest, GatedHotspotStaysDeadAlsoAfterComingBack) {
    launch();
    // The flag is set while m3 is open, so the gate first bites on closing. Going Right and back
    // Left then enters the room anew, which must not arm m3 again; key3_hit is what makes Right
    // available.
    play(std::string(kPastSplash) + kToMain + "set flag key3_hit true\n"
         "tap dor1.dor.m3\nidle\nset flag gum_taken true\ntap dor1.Down_btn\nidle\n"
         "tap dor1.dor.m3\nidle\nexpect dor1.dor.m3.frame 1\n"
         "tap Right_btn\nidle\ntap Left_btn\nidle\nexpect root.label main\n"
         "tap dor1.dor.m3\nidle\nexpect dor1.dor.m3.frame 1\nexpect flag TopCount 0\n");
    EXPECT_FALSE(shell().ctl("dor1")->child("dor")->child("m3")->buttonMode);
}

TEST_F(GameTest, HighShelfOpensOnlyOnceTheLadderStands) {
    launch();
    play(std::string(kPastSplash) + kToMain + "tap dor1.dor.m1\nidle\nexpect dor1.dor.m1.frame 1\n"
         "expect flag HitClip false\nset flag ladder_hit true\ntap dor1.dor.m1\nidle\nexpect dor1.dor.m1.frame 2\n");
}

// A game saved with a close-up open continues with it open and nothing else armed.
TEST_F(GameTest, SavedOpenCloseUpReopensWithNoArrow) {
    // lastFrame 6 is the view f2, and TopCount 7 picks m7 in that view's room, dor3.
    writeRecord({{"lastFrame", 6}, {"TopCount", 7}, {"HitClip", true}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label f2\nexpect dor3.dor.m7.frame 2\n"
         "expect Right_btn.visible false\nexpect Left_btn.visible false\nexpect Up_btn.visible false\n"
         "expect dor3.Down_btn.visible true\n");
    rt::DisplayObject* room = shell().ctl("dor3")->child("dor");
    EXPECT_EQ(room->children().back()->name, "m7");
    // Handlers are looked up by name, m1_fun1 to m11_fun1. None may be present while m7 is open,
    // and the loop after closing expects all eleven back.
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(room->child("m" + std::to_string(k))->has(rt::EventType::Click, "m" + std::to_string(k) + "_fun1")) << k;
    play("tap dor3.Down_btn\nidle\nexpect dor3.dor.m7.frame 1\nexpect Right_btn.visible true\nexpect Left_btn.visible true\n"
         "expect flag TopCount 0\nexpect flag HitClip false\n");
    for (int k = 1; k <= 11; ++k)
        EXPECT_TRUE(room->child("m" + std::to_string(k))->has(rt::EventType::Click, "m" + std::to_string(k) + "_fun1")) << k;
}

TEST_F(GameTest, SavedCloseUpNumberTheRoomLacksOpensTheRoomClosed) {
    // lastFrame 8 leads to f4, whose room has no m12, so both saved values must be reset and the
    // hotspots armed as in a normal entry.
    writeRecord({{"lastFrame", 8}, {"TopCount", 12}, {"HitClip", true}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label f4\nexpect flag TopCount 0\nexpect flag HitClip false\n"
         "expect Left_btn.visible true\nexpect dor5.Down_btn.visible false\ntap dor5.dor.m1\nidle\nexpect dor5.dor.m1.frame 2\n");
}

// The stick and the ladder lie in the room; each flies from the finger into slot 0 under the lock.
TEST_F(GameTest, RoomPickupsFlyIntoTheBarUnderTheLock) {
    launch();
    play(std::string(kPastSplash) + kToMain);
    auto& rt = game->runtime();
    rt::DisplayObject* stick = shell().ctl("dor1")->child("dor")->child("stick");
    // Taken before the tap, because the flying picture has to start where the stick lay.
    rt::Point at = stick->stageBounds().centre();
    rt::Clip* pic = shell().clip("called");
    play("tap dor1.dor.stick\n");
    EXPECT_TRUE(state::MyVar::stick_taken);
    EXPECT_FALSE(stick->visible);
    EXPECT_EQ(pic->currentFrame(), 33);
    EXPECT_NEAR(pic->x, at.x, 1);
    EXPECT_NEAR(pic->y, at.y, 1);
    EXPECT_TRUE(shell().nav().inputLocked());
    // The flight is checked at 500 ms, then at 1099 ms with the lock still on, and at 1100 ms,
    // when the lock is released and the picture is parked at x -500.
    rt.advance(500);
    EXPECT_NEAR(pic->x, 450, 0.01);
    EXPECT_NEAR(pic->scaleX, 4, 0.01);
    rt.advance(599);
    EXPECT_TRUE(shell().nav().inputLocked());
    rt.advance(1);
    EXPECT_FALSE(shell().nav().inputLocked());
    EXPECT_EQ(pic->x, -500);
    // The newest item goes first: the ladder (62) takes slot 0 and pushes the stick (33) to slot
    // 1.
    play("tap dor1.dor.ladder\nidle\nexpect held 62,33\nexpect flag ladder_taken true\n");
    EXPECT_EQ(shell().bar().icon(62)->y, shell().bar().slot(0)->y);
    EXPECT_EQ(shell().bar().icon(33)->y, shell().bar().slot(1)->y);
    EXPECT_EQ(shell().ctl("pannals")->child("content")->y, 0);
}

}  // namespace
