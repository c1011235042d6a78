// The scripted clips inside the close-ups, played through the game: pick-ups, openers, targets,
// chained clips and seen markers, their input lock, and their looks rebuilt from the flags.
#include <optional>

#include "../app/game_fixture.h"
#include "closeups/closeup_clips.h"
#include "rooms/room_table.h"
#include "runtime/log.h"
#include "runtime/path.h"

namespace {

// Where a close-up clip sits: its room view's frame and the path of the clip from the root.
struct Place {
    // Room views start at root frame 4, so the first room in the table is 4 and the second is 5.
    int view;
    int hotspot;  // 0: in the room itself
    std::string path;
};

// Searches the room table for the hotspot that opens this class. The gum box is hotspot 3 of the
// first room, which gives view 4 and the path dor1.dor.m3.@_12wSymbol13_81, where "@" picks a
// child by its class. A class that no room holds gives nullopt, which the tests assert on.
std::optional<Place> placeOf(const std::string& cls) {
    const auto& rooms = rooms::roomTable();
    for (size_t r = 0; r < rooms.size(); ++r) {
        std::string room = std::string(rooms[r].container) + ".dor";
        // Hotspot 0 means that no close-up has to be open to reach the target.
        if (r == 0 && cls == rooms::kMainRoomTarget) return Place{4, 0, room + ".box"};
        for (const auto& h : rooms[r].hotspots)
            if (cls == h.closeup)
                return Place{4 + static_cast<int>(r), h.num, room + ".m" + std::to_string(h.num) + ".@" + cls};
    }
    return std::nullopt;
}

struct CloseupClips : GameTest {
    // Continues a game saved in a room view with these flags, items held and close-up open.
    void continueWith(int view, std::map<std::string, rt::Value> record, rt::IntList held = {}, int open = 0) {
        // The save directory is emptied first, so a test that continues several games in a loop
        // never picks up the record of the case before.
        std::filesystem::remove_all(saveDir);
        continueGame(view, std::move(held), std::move(record), open);
    }
    // Opens the close-up the place belongs to along with the room. The flags decide how its clip
    // looks, and with none given the clip is at its start.
    void continueAt(const Place& p, std::map<std::string, rt::Value> record = {}, rt::IntList held = {}) {
        continueWith(p.view, std::move(record), std::move(held), p.hotspot);
    }
    // Null when the path leads nowhere or to something that is not a clip, so callers assert
    // before they use it.
    rt::Clip* clipAt(const std::string& path) {
        rt::DisplayObject* o = rt::findPath(shell().root(), path);
        return o ? o->asClip() : nullptr;
    }
    bool locked() { return shell().nav().inputLocked(); }
    // One display frame: the frame after a release is the one where the clip stops.
    static constexpr const char* kFrame = "wait 50\n";
};

// To be played after kPastSplash. The closing idle lets the way into the room finish before the
// next tap.
const char* kNewGameToMain = "tap play_btn\ntap next_btns\nidle\n";

// Follows one box through its whole life: pressed, locked while it plays, opened, closed and
// reopened, emptied, then tapped again where the gum was.
TEST_F(CloseupClips, GumBoxOpensOnceAndTheGumIsGivenOnce) {
    launch();
    const std::string box = "dor1.dor.m3.@_12wSymbol13_81";
    play(std::string(kPastSplash) + kNewGameToMain + "tap dor1.dor.m3\nidle\nexpect " + box + ".frame 1\n" +
         "tap " + box + ".cc\nexpect flag click1 true\n");
    // No wait stands between the press and this check, so the lock has to be held from the press
    // itself and not from a later frame.
    EXPECT_TRUE(locked());
    // The close button is ignored while the box opens.
    play("wait 200\ntap dor1.Down_btn\nwait 100\nexpect dor1.dor.m3.frame 2\n");
    play(std::string("idle\n") + kFrame + "expect " + box + ".frame 48\nexpect " + box + ".gum.visible true\n");
    EXPECT_FALSE(locked());
    // Closed and reopened: open at once, the gum still waiting.
    play("tap dor1.Down_btn\nidle\nexpect dor1.dor.m3.frame 1\ntap dor1.dor.m3\nidle\nexpect " + box + ".frame 48\n");
    rt::DisplayObject* gum = rt::findPath(shell().root(), box + ".gum");
    ASSERT_NE(gum, nullptr);
    // The position is noted while the gum is still there. Once it is taken the child is hidden,
    // and the second tap has to go by coordinates.
    rt::Point gumAt = gum->stageBounds().centre();
    play("tap " + box + ".gum\nexpect flag gum_taken true\nexpect held 61\nidle\nexpect " + box + ".gum.visible false\n");
    // The held list must still be a single 61; a second pick-up would show as a changed list.
    play("tap " + std::to_string(gumAt.x) + " " + std::to_string(gumAt.y) + "\nidle\nexpect held 61\n");
    EXPECT_FALSE(gum->buttonMode);
}

// Saved (by going to the background) right after the press: the game continues with the box open.
TEST_F(CloseupClips, GameSavedMidAnimationContinuesAtItsEnd) {
    launch();
    const std::string box = "dor1.dor.m3.@_12wSymbol13_81";
    play(std::string(kPastSplash) + kNewGameToMain + "tap dor1.dor.m3\nidle\ntap " + box + ".cc\nwait 100\n");
    ASSERT_NE(clipAt(box), nullptr);
    // Makes sure the save really falls inside the animation: the box frees the input on 47 and
    // rests on 48. If the opening became much shorter, the test would otherwise prove nothing.
    ASSERT_LT(clipAt(box)->currentFrame(), 47);
    // The half-played frame is not resumed. The click1 flag was already set by the press, so the
    // box is put straight on 48, and no lock may be left over from the animation that was cut off.
    play(std::string("background\nrelaunch\n") + kPastSplash + "tap loadbtn\n" +
         "expect dor1.dor.m3.frame 2\nexpect " + box + ".frame 48\n");
    EXPECT_FALSE(locked());
    play("tap " + box + ".gum\nidle\nexpect held 61\n");
}

// Saved with the close-up open after its item was taken: the empty look, nothing to take.
TEST_F(CloseupClips, TakenItemIsNotOfferedAgain) {
    // In a script "%" stands for the clip's path, which is filled in once the class has been
    // looked up.
    struct Case {
        const char* cls;
        std::map<std::string, rt::Value> flags;
        const char* script;
    };
    const Case cases[] = {
        {"_12wSymbol13_81", {{"click1", true}, {"gum_taken", true}}, "expect %.frame 48\nexpect %.gum.visible false\n"},
        {"k87Symbol25_423", {{"eduki_hit", true}, {"coin1_taken", true}}, "expect %.label a5\n"},
        {"__oSymbol6_492", {{"handle_hit", true}, {"battery2_taken", true}, {"RoundCount", 1.0}},
         "expect %.battery2.visible false\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto p = placeOf(c.cls);
        ASSERT_TRUE(p);
        // Nothing is held at the start, so whatever is held at the end can only have come from the
        // taps below.
        continueAt(*p, c.flags, {});
        std::string script = c.script;
        for (size_t at; (at = script.find('%')) != std::string::npos;) script.replace(at, 1, p->path);
        play(script);
        // A tap where the item lay gives nothing.
        rt::Clip* clip = clipAt(p->path);
        ASSERT_NE(clip, nullptr);
        // Every named child except the drop zone and the press button is tapped at its centre,
        // hidden or not, so the test need not know which child was the item.
        for (const auto& kid : clip->children())
            if (!kid->name.empty() && kid->name != "hit" && kid->name != "cc") {
                rt::Point at = kid->stageBounds().centre();
                play("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
            }
        // An empty list after "held" means that nothing at all is held.
        play("idle\nexpect held \n");
    }
}

// Every opener: the press plays it under the lock to its opened frame, where its item is given.
TEST_F(CloseupClips, EveryOpenerOpensUnderTheLockAndGivesItsItem) {
    for (const auto& o : closeups::openerClips()) {
        SCOPED_TRACE(o.cls);
        auto p = placeOf(o.cls);
        ASSERT_TRUE(p);
        // With no flags set the opener stands on frame 1, ready for the press.
        continueAt(*p);
        play("tap " + p->path + ".cc\n");
        EXPECT_TRUE(locked());
        // The opened frame, the item's flag and its id all come from the table row, so a new
        // opener is covered without any change here.
        play(std::string("idle\n") + kFrame + "expect " + p->path + ".frame " + std::to_string(o.opened) + "\n" +
             "tap " + p->path + "." + o.item.child + "\nexpect flag " + o.item.taken + " true\n" +
             "expect held " + std::to_string(o.item.id) + "\nidle\n");
    }
}

// Every target, started as its item-use rule does: under the lock to its opened frame and reward.
TEST_F(CloseupClips, EveryTargetPlaysUnderTheLockToItsReward) {
    for (const auto& t : closeups::targetClips()) {
        SCOPED_TRACE(t.cls);
        auto p = placeOf(t.cls);
        ASSERT_TRUE(p);
        continueAt(*p);
        rt::Clip* target = clipAt(p->path);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->currentFrame(), 1);
        *state::MyVar::flag(t.hit) = true;
        // The flag is set before the clip moves, so it is in place when the clip takes its lock.
        // Frame 2 is the lock frame, and the next line checks the lock before any time has passed.
        target->gotoAndPlay(2);
        EXPECT_TRUE(locked());
        play(std::string("idle\n") + kFrame);
        EXPECT_FALSE(locked());
        // This variant shuts its own close-up, so the hotspot must be back on frame 1 with no
        // close-up open. There is no reward to go on to.
        if (t.variant == closeups::Variant::Closing) {
            play("expect dor1.dor.m4.frame 1\nexpect flag TopCount 0\n");
            continue;
        }
        play("expect " + p->path + ".frame " + std::to_string(t.opened) + "\n");
        // Some targets give nothing; for them reaching the opened frame is the whole test.
        if (!t.reward.child) continue;
        play("tap " + p->path + "." + t.reward.child + "\nexpect flag " + t.reward.taken + " true\n" +
             "expect held " + std::to_string(t.reward.id) + "\nidle\n");
        // Taking the reward moves this variant on to its emptied look.
        if (t.variant == closeups::Variant::ThenA5) play("expect " + p->path + ".label a5\n");
    }
}

TEST_F(CloseupClips, UnlockedDoorClosesItsCloseUpAndShowsTheWayOn) {
    // Starts in the first room with close-up 4 open and only item 51 in hand.
    continueWith(4, {}, {51}, 4);
    // The arrow to the next room is hidden at first, which makes its appearance below a result of
    // the unlocking.
    play("expect Right_btn.visible false\ndrag pannals.content.md51 dor1.dor.m4.box.hit\nexpect flag key3_hit true\n");
    EXPECT_TRUE(locked());
    // Closing has to clear both TopCount and HitClip as well as the hotspot's frame, and the root
    // has to stay in the main room. The last tap shows that the unlocked door no longer opens a
    // close-up.
    play("idle\nexpect dor1.dor.m4.frame 1\nexpect flag TopCount 0\nexpect flag HitClip false\n"
         "expect dor1.Down_btn.visible false\nexpect Right_btn.visible true\nexpect root.label main\n"
         "tap dor1.dor.m4\nidle\nexpect dor1.dor.m4.frame 1\n");
    EXPECT_FALSE(locked());
}

// Both batteries are item 9: the first brings the icon with count 1, the second only counts up.
TEST_F(CloseupClips, SecondBatteryRaisesTheCountWithoutASecondIcon) {
    continueWith(5, {{"nope_hit", true}}, {35}, 5);
    const std::string first = "dor2.dor.m5.box.battery1";
    rt::DisplayObject* battery = rt::findPath(shell().root(), first);
    ASSERT_NE(battery, nullptr);
    // Noted before the press, because the battery is hidden as soon as it is pressed and the
    // release still needs a point.
    rt::Point at = battery->stageBounds().centre();
    // Only the press is sent here, which shows that the flag, the count and the hiding all come
    // before the release.
    play("down " + first + "\nexpect flag battery1_taken true\nexpect flag RoundCount 1\nexpect " + first +
         ".visible false\n");
    game->runtime().pointerUp(at);
    // The new icon goes in front of the handle, so the list reads 9,35.
    play("idle\nexpect held 9,35\nexpect text pannals.content.md9.gtxt 1\n");
    // On to f3, where the handle brings up the second battery.
    play("tap dor2.Down_btn\nidle\ntap Right_btn\nidle\ntap Right_btn\nidle\nexpect root.label f3\n"
         "tap dor4.dor.m3\nidle\ndrag pannals.content.md35 dor4.dor.m3.box.hit\nidle\n" + std::string(kFrame) +
         "expect dor4.dor.m3.box.frame 5\ntap dor4.dor.m3.box.battery2\nexpect flag battery2_taken true\n"
         "expect flag RoundCount 2\nidle\nexpect held 9\nexpect text pannals.content.md9.gtxt 2\n");
    // The handle has been used up, so the battery icon is alone and must have moved to the first
    // slot. A second icon for item 9 would already have failed the held list above.
    EXPECT_EQ(shell().bar().icon(9)->y, shell().bar().slot(0)->y);
}

TEST_F(CloseupClips, FlowerStandShowsThePlacedMarksAndOpensWithTheThird) {
    const std::string stand = "dor5.dor.m3.box";
    // Flowers 1 and 3 are in place and item 30 is the one still missing, so the stand waits on
    // frame 1 with only the second mark hidden.
    continueWith(8, {{"flower1_hit", true}, {"flower3_hit", true}}, {30}, 3);
    play("expect " + stand + ".frame 1\nexpect " + stand + ".d1.visible true\nexpect " + stand +
         ".d2.visible false\nexpect " + stand + ".d3.visible true\n"
         "drag pannals.content.md30 " + stand + ".hit\nexpect flag flower_hit true\n");
    EXPECT_TRUE(locked());
    play("idle\n" + std::string(kFrame) + "expect " + stand + ".frame 24\ntap " + stand +
         ".lighter\nidle\nexpect held 46\n");
    // Only flower_hit is set this time and none of the other flowers' flags. The opened look must
    // follow from that one flag.
    continueWith(8, {{"flower_hit", true}}, {}, 3);
    play("expect " + stand + ".frame 24\nexpect " + stand + ".lighter.visible true\n");
}

TEST_F(CloseupClips, TwoStepTargetTakesThePaperOnlyAfterTheSpray) {
    const std::string drawer = "dor4.dor.m7.box";
    // Both items are held from the start, so only the order of the drops decides what happens.
    continueWith(7, {}, {64, 34}, 7);
    // The paper is refused first: its flag stays false, the drawer stays on frame 1 and the item
    // goes back to the bar. After the spray has played to "a3" the same drop is accepted.
    play("drag pannals.content.md64 " + drawer + ".hit\nidle\nexpect flag sheet_hit false\nexpect " + drawer +
         ".frame 1\nexpect held 64,34\n"
         "drag pannals.content.md34 " + drawer + ".hit\nidle\n" + kFrame + "expect " + drawer + ".label a3\n"
         "drag pannals.content.md64 " + drawer + ".hit\nexpect flag sheet_hit true\n");
    EXPECT_TRUE(locked());
    play("idle\n" + std::string(kFrame) + "expect " + drawer + ".label a5\ntap " + drawer +
         ".sheet1\nidle\nexpect held 42\n");
}

// The tool stays held; the target hands it back at its release frame, which frees the input.
TEST_F(CloseupClips, KeptToolsStayInTheInventory) {
    // The release column is the frame on which the target hands the tool back; it is a fact of
    // each clip and has to follow the art.
    struct Case {
        int hotspot, tool, release;
        const char* reward;
        int rewardId;
    };
    for (const Case c : {Case{7, 33, 21, "coin2", 32}, Case{9, 4, 19, "handle", 35}}) {
        SCOPED_TRACE(c.tool);
        continueWith(6, {}, {c.tool}, c.hotspot);
        const std::string box = "dor3.dor.m" + std::to_string(c.hotspot) + ".box";
        play("drag pannals.content.md" + std::to_string(c.tool) + " " + box + ".hit\n");
        rt::Clip* target = clipAt(box);
        ASSERT_NE(target, nullptr);
        // The accepted drop has already started the clip, so it stands on frame 2 or later with no
        // frame waited for.
        ASSERT_GE(target->currentFrame(), 2);
        // While the clip uses the tool its icon is only hidden; it must not leave the held list.
        EXPECT_FALSE(shell().bar().icon(c.tool)->visible);
        // Runs the game up to the release frame itself and gives up after 5000 ms, so a clip that
        // never gets there fails instead of hanging.
        ASSERT_TRUE(game->runtime().advanceUntil([&] { return target->currentFrame() == c.release; }, 5000));
        play("idle\n" + std::string(kFrame) + "expect held " + std::to_string(c.tool) + "\n");
        EXPECT_FALSE(locked());
        EXPECT_TRUE(shell().bar().icon(c.tool)->visible);
        // The reward goes in front of the tool that was kept: with tool 33 and coin 32 the list is
        // 32,33.
        play("tap " + box + "." + c.reward + "\nidle\nexpect held " + std::to_string(c.rewardId) + "," +
             std::to_string(c.tool) + "\n");
    }
}

TEST_F(CloseupClips, ChainedClipOpensThenTakesTheShovel) {
    const std::string planter = "dor1.dor.m6.box";
    continueWith(4, {}, {14}, 6);
    // A shovel dropped on the closed cover does nothing and stays held. The press is a step of its
    // own and must come first.
    play("drag pannals.content.md14 " + planter + ".cc\nidle\nexpect flag shavel_hit false\nexpect held 14\n"
         "tap " + planter + ".cc\nexpect flag click2 true\nexpect " + planter + ".frame 2\n");
    EXPECT_FALSE(locked()) << "the cover comes off at once";
    // Now that the cover is off, the same drag finds the drop zone and plays the second step under
    // the lock.
    play("drag pannals.content.md14 " + planter + ".hit\nexpect flag shavel_hit true\n");
    EXPECT_TRUE(locked());
    play("idle\n" + std::string(kFrame) + "expect " + planter + ".frame 24\ntap " + planter +
         ".piece1\nidle\nexpect held 2\n");
}

// Chained clips rebuilt from the flags: each step already done is skipped.
TEST_F(CloseupClips, ChainedClipsRebuildFromTheFlags) {
    // Each row gives the flags of a saved game and the frame its clip must be rebuilt on.
    struct Case {
        const char* cls;
        std::map<std::string, rt::Value> flags;
        int frame;
    };
    // Steps count only in order. With click2 alone _12wSymbol27_126 waits on 2, with both flags it
    // rests on 24, but shavel_hit alone leaves it on 1 because the first step is not done. The
    // drawer __oSymbol16_503 is tried the same way with its two flags.
    const Case cases[] = {
        {"_12wSymbol17_90", {{"key1_hit", true}}, 35},
        {"_12wSymbol17_90", {{"key1_hit", true}, {"click18", true}}, 36},
        {"_12wSymbol6_69", {{"lock_hit", true}}, 2},
        {"_12wSymbol6_69", {{"lock_hit", true}, {"click6", true}}, 8},
        {"_12wSymbol27_126", {{"click2", true}}, 2},
        {"_12wSymbol27_126", {{"shavel_hit", true}}, 1},
        {"_12wSymbol27_126", {{"click2", true}, {"shavel_hit", true}}, 24},
        {"jh67Symbol22_474", {{"click15", true}, {"zip_hit", true}}, 25},
        {"__oSymbol16_503", {{"spary_hit", true}}, 25},
        {"__oSymbol16_503", {{"sheet_hit", true}}, 1},
        {"__oSymbol16_503", {{"spary_hit", true}, {"sheet_hit", true}}, 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " at " + std::to_string(c.frame));
        auto p = placeOf(c.cls);
        ASSERT_TRUE(p);
        continueAt(*p, c.flags);
        play("expect " + p->path + ".frame " + std::to_string(c.frame) + "\n");
        // A rebuilt clip is put on its frame without playing, so it must not take the lock.
        EXPECT_FALSE(locked());
    }
}

// A step that takes two pieces, continued with only one of them in place: the clip waits with that
// piece's mark shown and the other's hidden, and the missing piece then finishes the step.
TEST_F(CloseupClips, TwoPieceStepContinuedWithOnePieceWaitsForTheOther) {
    // The held list has the object to be opened on its page and the one piece still missing.
    struct Case {
        const char* what;
        std::map<std::string, rt::Value> flags;
        rt::IntList held;
        const char* script;
    };
    // The mobile is tried from both sides, since either part may be the one placed first. Each
    // script checks both marks before it drops the missing piece, and only then may the clip leave
    // its waiting frame.
    const Case cases[] = {
        {"the stick with its magnet only", {{"stick_hit", true}, {"magnet1_hit", true}, {"magnet_hit", true}}, {33, 47},
         "tap pannals.content.md33\nexpect panel.frame 11\nexpect panel.dor11.frame 1\n"
         "expect panel.dor11.magnet.visible true\nexpect panel.dor11.rope.visible false\n"
         "drag pannals.content.md47 panel.dor11.ss\nidle\nexpect panel.dor11.frame 2\n"},
        {"the mobile with its power part only", {{"click27", true}, {"power_hit", true}}, {40, 11},
         "tap pannals.content.md40\nexpect panel.frame 16\nexpect panel.dor16.label a3\n"
         "expect panel.dor16.power.visible true\nexpect panel.dor16.bluck.visible false\n"
         "drag pannals.content.md11 panel.dor16.hit\nidle\nwait 50\nexpect panel.dor16.label b1\n"},
        {"the mobile with its other part only", {{"click27", true}, {"bluck_hit", true}}, {40, 19},
         "tap pannals.content.md40\nexpect panel.dor16.label a3\n"
         "expect panel.dor16.power.visible false\nexpect panel.dor16.bluck.visible true\n"
         "drag pannals.content.md19 panel.dor16.hit\nidle\nwait 50\nexpect panel.dor16.label b1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No close-up is opened, because these clips sit on the pages of the examine panel.
        continueWith(4, c.flags, c.held);
        play(c.script);
    }
}

// The chest's lid, once unlocked, opens at once onto the piece; the cupboard's handle then plays.
TEST_F(CloseupClips, ChainedPressesAfterTheDrop) {
    continueWith(4, {{"key1_hit", true}}, {}, 2);
    // There is no idle between the press and the label check, so the lid has to reach "a5" at
    // once.
    play("tap dor1.dor.m2.box.cc\nexpect flag click18 true\nexpect dor1.dor.m2.box.label a5\n"
         "tap dor1.dor.m2.box.piece2\nidle\nexpect held 13\n");
    continueWith(4, {{"lock_hit", true}}, {}, 12);
    play("tap dor1.dor.m12.box.cc\nexpect flag click6 true\n");
    // Unlike the chest's lid, this press plays an animation, so the input has to be held until
    // frame 8.
    EXPECT_TRUE(locked());
    play("idle\n" + std::string(kFrame) + "expect dor1.dor.m12.box.frame 8\ntap dor1.dor.m12.box.wire\nidle\n"
         "expect held 11\n");
}

// The flag is read before the hotspot is tapped and again afterwards, so it must be showing the
// clue, and not entering the room, that sets it.
TEST_F(CloseupClips, SeenMarkersRecordTheClueWhenShown) {
    struct Case {
        int view, hotspot;
        const char* cls;
        const char* flag;
    };
    const Case cases[] = {{6, 6, "jh67Symbol7_444", "click34"},
                          {7, 4, "__oSymbol11_500", "click35"},
                          {8, 2, "_098Symbol19_572", "click36"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        continueWith(c.view, {});
        // Views count from 4 and the containers from 1, so view 6 is dor3.
        const std::string spot = "dor" + std::to_string(c.view - 3) + ".dor.m" + std::to_string(c.hotspot);
        // The extra 500 ms after idle gives the marker clip time to play on to frame 2, where it
        // must then stay.
        play("expect flag " + std::string(c.flag) + " false\ntap " + spot + "\nidle\nwait 500\nexpect flag " + c.flag +
             " true\nexpect " + spot + ".@" + c.cls + ".frame 2\n");
    }
}

// An item child missing from the art: the clip opens, the item is skipped with one log line.
TEST_F(CloseupClips, MissingItemChildIsSkippedWithALogLine) {
    // A changed copy of the art is built for this test, so the real art directory is only read.
    const auto art = saveDir / "art";
    std::filesystem::create_directories(art);
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(ESCAPE_ASSET_DIR) / "art"))
        if (f.path().extension() == ".json") {
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string s = text.str();
            if (f.path().filename() == "room_main.json") {
                // The gum box's gum is renamed away.
                auto at = s.find("\"name\": \"gum\"", s.find("\"class\": \"_12wSymbol13_81\",\n"));
                // If the class is not found the second search starts at npos and finds nothing
                // either, so this one assertion covers both a missing class and a missing name.
                ASSERT_NE(at, std::string::npos);
                // The text "name": "gum" is 13 characters long with its quotes. The new name
                // leaves the JSON well formed, and only the lookup by name fails.
                s.replace(at, 13, "\"name\": \"gux\"");
            }
            std::ofstream(art / f.path().filename()) << s;
        }
    std::vector<std::string> lines;
    // Gathers the log for as long as it lives. Its destructor puts in a sink that no longer refers
    // to the vector, and it runs even when an assertion leaves the test early. It is declared
    // after lines, so it is destroyed before it.
    struct Sink {
        explicit Sink(std::vector<std::string>& l) {
            rt::setLogSink([&l](rt::LogLevel, const std::string& m) { l.push_back(m); });
        }
        ~Sink() {
            rt::setLogSink([](rt::LogLevel level, const std::string& m) {
                if (level >= rt::LogLevel::Warn) std::fprintf(stderr, "%s\n", m.c_str());
            });
        }
    } sink(lines);
    // With click1 set and close-up 3 open, the box is rebuilt already opened, so the missing gum
    // is looked for while the game loads. The record is written directly because the launch below
    // needs its own art directory.
    writeRecord({{"lastFrame", 4}, {"timeCnt", 300.0}, {"click1", true}, {"TopCount", 3}, {"HitClip", true}});
    GameOptions o = options();
    o.artDir = art;
    launch(o);
    play(std::string(kPastSplash) + "tap loadbtn\nidle\nexpect dor1.dor.m3.@_12wSymbol13_81.frame 48\n");
    int about = 0;
    // A line counts only if it names both the clip and the child, since a maintainer needs both to
    // find the mistake in the art.
    for (const auto& l : lines) about += l.find("_12wSymbol13_81") != std::string::npos && l.find("gum") != std::string::npos;
    EXPECT_EQ(about, 1);
    // The missing item must not leave the input held; the rest of the game stays playable.
    EXPECT_FALSE(locked());
}

}  // namespace
