// The five dial locks played through the game: zooming in and out, stepping the dials, the code with
// and without its clues, the opening under the input lock, the things kept inside, and the opened
// look of a lock in a continued game.
#include <array>
#include <vector>

#include "puzzle_fixture.h"

namespace {

struct Pick {
    const char* child;
    int id;
    const char* taken;
};
struct Lock {
    const char* view;
    int hotspot;
    const char* cls;
    std::array<int, 3> code;
    std::vector<const char*> needs;
    const char* solved;
    std::vector<int> removes;
    int release, opened;
    std::vector<Pick> pickups;

    std::string container() const {
        static const std::map<std::string, std::string> c = {{"f1", "dor2"}, {"f2", "dor3"}, {"f4", "dor5"}};
        return c.at(view);
    }
    std::string path() const { return container() + ".dor.m" + std::to_string(hotspot) + ".@" + cls; }
    std::map<std::string, rt::Value> clues() const {
        std::map<std::string, rt::Value> r;
        for (const char* n : needs) r[n] = true;
        return r;
    }
};

// The locks as the game's documents give them.
const Lock kLocks[] = {
    {"f4", 7, "_098Symbol10_557", {4, 8, 10}, {"hint1", "hint2", "hint3"}, "num379", {55}, 8, 9,
     {{"candle", 49, "candle_taken"}}},
    {"f2", 8, "jh67Symbol2_430", {10, 5, 7}, {"click29"}, "num946", {41, 5}, 8, 9, {{"spary", 34, "spary_taken"}}},
    {"f2", 5, "jh67Symbol5_439", {4, 6, 5}, {"remote_hit"}, "colordone", {}, 7, 8, {{"chain", 31, "chain_taken"}}},
    {"f1", 10, "k87Symbol14_407", {6, 5, 5}, {"click33"}, "num683", {40}, 5, 6,
     {{"blue", 24, "blue_taken"}, {"yellow", 25, "yellow_taken"}}},
    {"f1", 8, "k87Symbol8_392", {8, 2, 5}, {"lighter_hit"}, "num714", {49}, 5, 6,
     {{"remote", 20, "remote_taken"}, {"powerband", 19, "powerband_taken"}}},
};
const Lock& lockOf(const std::string& cls) {
    for (const auto& l : kLocks)
        if (cls == l.cls) return l;
    throw std::runtime_error("no lock " + cls);
}

// Taps that step each dial from 1 to the given numbers.
std::string dialTaps(const std::string& lock, std::array<int, 3> to) {
    std::string s;
    for (int k = 0; k < 3; ++k) s += PuzzleTest::repeat("tap " + lock + ".d" + std::to_string(k + 1), to[k] - 1);
    return s;
}

using CodeLocks = PuzzleTest;

TEST_F(CodeLocks, EachLockOpensOnItsCodeWithItsCluesAndGivesWhatItKept) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.cls);
        rt::IntList held = {33};
        held.insert(held.begin(), l.removes.begin(), l.removes.end());
        continueIn(l.view, l.hotspot, l.clues(), held);
        const std::string lock = l.path(), back = l.container() + ".Down_btn";
        play("expect " + lock + ".frame 1\nexpect " + back + ".visible true\ntap " + lock + ".cc\nexpect " + lock +
             ".frame 2\nexpect " + back + ".visible false\n");
        std::array<int, 3> almost = l.code;
        almost[2] -= 1;
        play(dialTaps(lock, almost) + "expect flag " + l.solved + " false\n");
        EXPECT_FALSE(locked());
        play("tap " + lock + ".d3\nexpect flag " + l.solved + " true\nexpect held 33\n");
        EXPECT_TRUE(locked());
        // 300 ms later the close button is back and the opening plays; the input stays locked.
        play("wait 250\nexpect " + lock + ".frame 2\nexpect " + back + ".visible false\nwait 60\nexpect " + back +
             ".visible true\n");
        EXPECT_TRUE(locked());
        play("tap " + back + "\nwait 50\nexpect " + l.container() + ".dor.m" + std::to_string(l.hotspot) + ".frame 2\n");
        play("idle\nexpect " + lock + ".frame " + std::to_string(l.release) + "\nwait 100\nexpect " + lock + ".frame " +
             std::to_string(l.opened) + "\nexpect " + lock + ".label a3\n");
        std::string got = "33";
        for (const Pick& p : l.pickups) {
            got = std::to_string(p.id) + "," + got;
            play("tap " + lock + "." + p.child + "\nidle\nexpect flag " + p.taken + " true\nexpect " + lock + "." +
                 p.child + ".visible false\nexpect held " + got + "\n");
        }
    }
}

TEST_F(CodeLocks, AnOpenedLockShowsOpenWithOnlyTheThingsNotTakenYet) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.cls);
        std::map<std::string, rt::Value> record = {{l.solved, true}, {l.pickups.front().taken, true}};
        continueIn(l.view, l.hotspot, record);
        const std::string lock = l.path();
        play("expect " + lock + ".frame " + std::to_string(l.opened) + "\nexpect " + lock + "." +
             l.pickups.front().child + ".visible false\n");
        if (l.pickups.size() > 1) play("expect " + lock + "." + l.pickups.back().child + ".visible true\n");
        // Zooming is gone for good: the lock's own back button is nowhere.
        EXPECT_EQ(rt::findPath(shell().root(), lock + ".Down_btn"), nullptr);
    }
}

TEST_F(CodeLocks, WrongCodesAndMissingCluesOpenNothingAndLeaveTheDialsWhereTheyAre) {
    struct Case {
        const char* name;
        const char* cls;
        std::vector<const char*> flags;
        std::array<int, 3> taps;  // taps + 1 per dial; a dial stops at 10
    };
    const Case cases[] = {
        {"right code, clue not seen", "k87Symbol8_392", {}, {8, 2, 5}},
        {"two of the three hints", "_098Symbol10_557", {"hint1", "hint2"}, {4, 8, 10}},
        {"the hints but the last", "_098Symbol10_557", {"hint2", "hint3"}, {4, 8, 10}},
        {"digits in the wrong order", "k87Symbol8_392", {"lighter_hit"}, {8, 5, 2}},
        {"first dial past its number", "k87Symbol8_392", {"lighter_hit"}, {13, 2, 5}},
        {"each dial one short", "jh67Symbol2_430", {"click29"}, {9, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lock& l = lockOf(c.cls);
        std::map<std::string, rt::Value> record;
        for (const char* f : c.flags) record[f] = true;
        continueIn(l.view, l.hotspot, record, {33});
        const std::string lock = l.path();
        play("tap " + lock + ".cc\n" + dialTaps(lock, c.taps) + "wait 500\nexpect flag " + l.solved + " false\nexpect " +
             lock + ".frame 2\nexpect held 33\n");
        EXPECT_FALSE(locked());
        for (int k = 0; k < 3; ++k) EXPECT_EQ(frameAt(lock + ".d" + std::to_string(k + 1)), std::min(c.taps[k], 10)) << k;
    }
}

// The clue found with the dials already right: a dial cannot step back, so the player leaves the
// zoomed view, which starts the dials again at 1, and sets them anew.
TEST_F(CodeLocks, AClueFoundLaterNeedsTheDialsSetAgain) {
    const Lock& l = lockOf("k87Symbol8_392");
    continueIn(l.view, l.hotspot);
    const std::string lock = l.path(), back = l.container() + ".Down_btn";
    play("tap " + lock + ".cc\n" + dialTaps(lock, l.code) + "set flag lighter_hit true\ntap " + lock +
         ".d3\nexpect flag num714 false\nexpect " + lock + ".d3.frame 6\n");
    play("tap " + lock + ".Down_btn\nexpect " + lock + ".frame 1\nexpect " + back + ".visible true\ntap " + lock +
         ".cc\nwait 500\nexpect " + lock + ".d1.frame 1\nexpect " + lock + ".d2.frame 1\nexpect " + lock + ".d3.frame 1\n" +
         dialTaps(lock, l.code) +
         "expect flag num714 true\n");
    // The container's close button closes the close-up, the lock with it.
    play("idle\nwait 100\ntap " + back + "\nidle\nexpect dor2.dor.m8.frame 1\nexpect field gameStatus false\n");
}

// The candle safe takes the smiley set out of the bar whether it is held or not; the bar closes up.
TEST_F(CodeLocks, SolvingTakesItsItemsWhetherHeldOrNot) {
    const Lock& l = lockOf("_098Symbol10_557");
    for (const rt::IntList& held : {rt::IntList{61, 55, 33}, rt::IntList{61, 33}}) {
        continueIn(l.view, l.hotspot, l.clues(), held);
        play("tap " + l.path() + ".cc\n" + dialTaps(l.path(), l.code) + "expect flag num379 true\nexpect held 61,33\nidle\n");
        rt::DisplayObject* icon = rt::findPath(shell().root(), "pannals.content.md33");
        rt::DisplayObject* slot = rt::findPath(shell().root(), "pannals.content.nn1");
        ASSERT_TRUE(icon && slot);
        EXPECT_EQ(icon->y, slot->y);
    }
}

}  // namespace
