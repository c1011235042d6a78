// Room looks follow the flags each time their hotspot shows frame 1.
#include <set>

#include "../app/game_fixture.h"
#include "runtime/path.h"

namespace {

// One saved game and the look it must produce. The cases share no state, so their order does not
// matter.
struct LookCase {
    // Named in the failure message, since all cases run inside a single test.
    const char* what;
    int view;                                // room view frame the game continues on
    std::map<std::string, rt::Value> flags;  // saved with the game
    const char* script;                      // expectations on arrival
};

// Looks are frames of a clip inside the hotspot: first untouched, then opened with the item
// showing, then emptied. Flags count in that order, so gum_taken without click1 still gives frame
// 1. A look with two items stays on its opened frame and hides only the taken one until both are
// gone: with remote_taken alone it is at 2, with powerband_taken as well at 3.
TEST_F(GameTest, RoomLooksShowWhatWasDoneInTheCloseUps) {
    const LookCase cases[] = {
        {"gum box untouched", 4, {}, "expect dor1.dor.m3.@Symbol145_79.frame 1\n"},
        {"gum box open, gum waiting", 4, {{"click1", true}},
         "expect dor1.dor.m3.@Symbol145_79.frame 2\nexpect dor1.dor.m3.@Symbol145_79.gum.visible true\n"},
        {"gum taken: the emptied look", 4, {{"click1", true}, {"gum_taken", true}},
         "expect dor1.dor.m3.@Symbol145_79.frame 3\n"},
        {"taken before the box shows open", 4, {{"gum_taken", true}}, "expect dor1.dor.m3.@Symbol145_79.frame 1\n"},
        {"three looks: lock off", 4, {{"lock_hit", true}}, "expect dor1.dor.m12.@Symbol153_66.frame 2\n"},
        {"three looks: box open, wire waiting", 4, {{"lock_hit", true}, {"click6", true}},
         "expect dor1.dor.m12.@Symbol153_66.frame 3\nexpect dor1.dor.m12.@Symbol153_66.wire.visible true\n"},
        {"three looks: wire gone", 4, {{"lock_hit", true}, {"click6", true}, {"wire_taken", true}},
         "expect dor1.dor.m12.@Symbol153_66.frame 4\n"},
        {"item look", 4, {}, "expect dor1.dor.m11.@_12wSymbol20_59.frame 1\nexpect dor1.dor.m11.@_12wSymbol20_59.shavel.visible true\n"},
        {"item look emptied", 4, {{"shavel_taken", true}}, "expect dor1.dor.m11.@_12wSymbol20_59.frame 2\n"},
        {"wheel mounted", 4, {{"wheel_hit", true}}, "expect dor1.dor.m13.@Symbol157copy_133.frame 2\n"},
        {"two items, one taken", 5, {{"num714", true}, {"remote_taken", true}},
         "expect dor2.dor.m8.@Symbol162_389.frame 2\nexpect dor2.dor.m8.@Symbol162_389.remote.visible false\n"
         "expect dor2.dor.m8.@Symbol162_389.powerband.visible true\n"},
        {"two items, both taken", 5, {{"num714", true}, {"remote_taken", true}, {"powerband_taken", true}},
         "expect dor2.dor.m8.@Symbol162_389.frame 3\n"},
        {"marks of the flowers placed", 8, {{"flower1_hit", true}, {"flower3_hit", true}},
         "expect dor5.dor.m3.@Symbol188_532.frame 1\nexpect dor5.dor.m3.@Symbol188_532.d1.visible true\n"
         "expect dor5.dor.m3.@Symbol188_532.d2.visible false\nexpect dor5.dor.m3.@Symbol188_532.d3.visible true\n"},
        {"all flowers: opened look", 8, {{"flower_hit", true}},
         "expect dor5.dor.m3.@Symbol188_532.frame 2\nexpect dor5.dor.m3.@Symbol188_532.lighter.visible true\n"},
        {"all flowers, lighter taken", 8, {{"flower_hit", true}, {"lighter_taken", true}},
         "expect dor5.dor.m3.@Symbol188_532.frame 3\n"},
        {"hotspot that is its own look", 8, {{"star_taken", true}},
         "expect dor5.dor.m6.frame 1\nexpect dor5.dor.m6.star.visible false\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a save of its own, without flags from the one before.
        std::filesystem::remove_all(saveDir);
        auto record = c.flags;
        // The view goes into the same record as the flags, so it is added to a copy and the table
        // stays unchanged.
        record["lastFrame"] = c.view;
        writeRecord(record);
        launch();
        // The expectations follow the tap on loadbtn without an idle, so the look must be right as
        // soon as the room shows.
        play(std::string(kPastSplash) + "tap loadbtn\n" + c.script);
    }
}

// With click30 and wheel_hit set, the look does not rest on one frame but runs round frames 3 to
// 12.
TEST_F(GameTest, OpenedWheelBoxLoopsWhileShown) {
    writeRecord({{"lastFrame", 4}, {"click30", true}, {"wheel_hit", true}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\n");
    rt::Clip* look = rt::findPath(shell().root(), "dor1.dor.m13.@Symbol157copy_133")->asClip();
    ASSERT_NE(look, nullptr);
    std::set<int> seen;
    // Thirty steps of one frame each, at 24 frames a second, cover the ten-frame loop three times.
    // Longer steps could pass over frames and leave them out of the set.
    for (int k = 0; k < 30; ++k) {
        seen.insert(look->currentFrame());
        game->runtime().advance(1000.0 / 24);
    }
    // Frame 13 sends it straight back to 3, so 13 itself is never drawn.
    EXPECT_EQ(*seen.begin(), 3);
    EXPECT_EQ(*seen.rbegin(), 12);
    // Together with the lowest and highest values, ten different frames mean that none between 3
    // and 12 was left out.
    EXPECT_EQ(seen.size(), 10u);
}

// Closing a close-up rebuilds the look from the flags set meanwhile.
TEST_F(GameTest, ClosingACloseUpShowsTheNewLookAtOnce) {
    launch();
    // The flag is set by the script while the close-up is open, without pressing the box, so only
    // the closing can bring the look to frame 2. No reload or change of room is involved.
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\ntap dor1.dor.m3\nidle\nset flag click1 true\n"
         "tap dor1.Down_btn\nidle\nexpect dor1.dor.m3.@Symbol145_79.frame 2\n");
}

}  // namespace
