// The lamp panel and the wheel box of the study, through the game.
#include <vector>

#include "puzzle_fixture.h"

namespace {

using LampPanel = PuzzleTest;

const std::string kPanel = "dor1.dor.m10.@_12wSymbol23_101";
const std::map<std::string, rt::Value> kNotesSeen = {{"click34", true}, {"click35", true}, {"click36", true}};

std::vector<int> lamps(PuzzleTest& t) {
    return {t.frameAt(kPanel + ".m1"), t.frameAt(kPanel + ".m2"), t.frameAt(kPanel + ".m3")};
}

TEST_F(LampPanel, AButtonGlowsForAMomentAndLightsItsLampOnlyOnceTheNotesAreSeen) {
    struct Case {
        const char* name;
        std::map<std::string, rt::Value> notes;
        std::vector<const char*> buttons;
        std::vector<int> lamps;  // m1, m2, m3 afterwards: 1 dark, 2 lit
    };
    const Case cases[] = {
        {"no note seen", {}, {"d1", "d2", "d3"}, {1, 1, 1}},
        {"two of the three notes", {{"click34", true}, {"click36", true}}, {"d1", "d2", "d3"}, {1, 1, 1}},
        {"button 1 lights the right lamp", kNotesSeen, {"d1"}, {1, 1, 2}},
        {"button 2 the left", kNotesSeen, {"d2"}, {2, 1, 1}},
        {"button 3 the middle", kNotesSeen, {"d3"}, {1, 2, 1}},
        {"a lit button pressed again", kNotesSeen, {"d2", "d2"}, {2, 1, 1}},
        {"buttons 4 to 9 only glow", kNotesSeen, {"d4", "d5", "d6", "d7", "d8", "d9"}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continueIn("main", 10, c.notes);
        play("tap " + kPanel + ".cc\nexpect " + kPanel + ".frame 2\nexpect dor1.Down_btn.visible false\n");
        for (const char* b : c.buttons) {
            const std::string button = kPanel + "." + b;
            play("tap " + button + "\n");
            EXPECT_FALSE(clipAt(button)->filters.empty()) << b;
            EXPECT_TRUE(locked());
            play("wait 310\n");
            EXPECT_TRUE(clipAt(button)->filters.empty()) << b;
            EXPECT_FALSE(locked());
        }
        EXPECT_EQ(lamps(*this), c.lamps);
        play("expect flag puzzle false\n");
        // Leaving the zoomed view puts the lamps out.
        play("tap " + kPanel + ".Down_btn\nexpect dor1.Down_btn.visible true\ntap " + kPanel + ".cc\n");
        EXPECT_EQ(lamps(*this), (std::vector<int>{1, 1, 1}));
    }
}

TEST_F(LampPanel, ThreeLampsLitInAnyOrderOpenThePanel) {
    for (const std::vector<const char*>& order : {std::vector<const char*>{"d1", "d2", "d3"}, {"d3", "d5", "d1", "d2"}}) {
        continueIn("main", 10, kNotesSeen, {33});
        play("tap " + kPanel + ".cc\n");
        for (size_t k = 0; k + 1 < order.size(); ++k) play("tap " + kPanel + "." + order[k] + "\nidle\n");
        play("tap " + kPanel + "." + order.back() + "\nexpect flag puzzle true\n");
        EXPECT_EQ(lamps(*this), (std::vector<int>{2, 2, 2}));
        // 400 ms later the panel opens, the container's close button back. The input stays locked
        // from the solving tap to the end of the opening: the panel's back button does nothing when
        // the button's glow has gone and the opening is yet to start.
        play("wait 350\n");
        EXPECT_TRUE(locked());
        play("tap " + kPanel + ".Down_btn\nwait 30\nexpect " + kPanel + ".frame 2\nwait 40\nexpect dor1.Down_btn.visible true\n");
        EXPECT_GE(frameAt(kPanel), 3);
        for (int k = 0; k < 100 && frameAt(kPanel) < 25; ++k) {
            EXPECT_TRUE(locked()) << "on frame " << frameAt(kPanel);
            play("wait 20\n");
        }
        play("idle\nexpect " + kPanel + ".frame 25\nwait 100\nexpect " + kPanel + ".label a3\ntap " + kPanel +
             ".sis1\nidle\nexpect held 7,33\nexpect flag sis1_taken true\n");
    }
    // Solved in a saved game: open at once, the scissors half gone once taken.
    continueIn("main", 10, {{"puzzle", true}, {"sis1_taken", true}});
    play("expect " + kPanel + ".frame 26\nexpect " + kPanel + ".sis1.visible false\n");
}

using WheelBox = PuzzleTest;

const std::string kBox = "dor1.dor.m13.box";

TEST_F(WheelBox, TheLidOpensOnceAndTheMountTurnsOnlyWithTheWheel) {
    continueIn("main", 13, {}, {29});
    play("expect " + kBox + ".frame 1\ntap " + kBox + ".cc\nexpect flag click7 true\nexpect " + kBox +
         ".frame 2\nexpect " + kBox + ".mm.frame 1\n");
    // The empty mount does nothing.
    play("tap " + kBox + ".mm\nwait 500\nexpect " + kBox + ".mm.frame 1\n");
    EXPECT_FALSE(locked());
    play("drag pannals.content.md29 " + kBox + ".hit\nidle\nexpect flag wheel_hit true\nexpect " + kBox +
         ".mm.frame 2\nexpect held\n");
    // One turn under the input lock.
    play("tap " + kBox + ".mm\nwait 100\n");
    EXPECT_TRUE(locked());
    play("idle\nwait 100\nexpect " + kBox + ".mm.frame 19\n");
    // The lid stays open and the wheel mounted when the close-up is opened anew.
    play("tap dor1.Down_btn\nidle\ntap dor1.dor.m13\nidle\nexpect " + kBox + ".frame 2\nexpect " + kBox + ".mm.frame 2\n");
}

TEST_F(WheelBox, ThreeTurnsInOneVisitWithTheSprayUsedOpenTheBox) {
    struct Case {
        const char* name;
        bool sprayed;          // spary1_hit in the saved game
        int turns;             // turns in this visit
        bool sprayMeanwhile;   // spary1_hit set after the third turn
        int more;              // further turns
        bool opens;
    };
    const Case cases[] = {
        {"three turns", true, 3, false, 0, true},
        {"two turns", true, 2, false, 0, false},
        {"three turns without the spray", false, 3, false, 0, false},
        {"the spray used meanwhile: a fourth turn opens", false, 3, true, 1, true},
    };
    const std::string turn = "tap " + kBox + ".mm\nidle\nwait 100\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continueIn("main", 13, {{"click7", true}, {"wheel_hit", true}, {"spary1_hit", c.sprayed}}, {17, 33});
        play(repeat(turn, c.turns));
        if (c.sprayMeanwhile) play("set flag spary1_hit true\n");
        play(repeat(turn, c.more) + "idle\nwait 100\n");
        play(std::string("expect flag click30 ") + (c.opens ? "true" : "false") + "\nexpect held " +
             (c.opens ? "33" : "17,33") + "\nexpect " + kBox + ".frame " + (c.opens ? "92" : "2") + "\n");
        if (c.opens) play("tap " + kBox + ".zip\nidle\nexpect held 12,33\nexpect flag zip_taken true\n");
    }
}

// Turns count within one visit: two, the close-up closed and opened again, then one more.
TEST_F(WheelBox, TurnsCountOnlyWithinOneVisit) {
    continueIn("main", 13, {{"click7", true}, {"wheel_hit", true}, {"spary1_hit", true}});
    const std::string turn = "tap " + kBox + ".mm\nidle\nwait 100\n";
    play(repeat(turn, 2) + "tap dor1.Down_btn\nidle\ntap dor1.dor.m13\nidle\n" + turn +
         "expect flag click30 false\nexpect " + kBox + ".frame 2\n" + repeat(turn, 2) + "idle\nwait 100\nexpect flag click30 true\n");
    // Opened in a saved game, with the zip taken: straight to the opened frame, the zip gone.
    continueIn("main", 13, {{"click7", true}, {"click30", true}, {"zip_taken", true}});
    play("expect " + kBox + ".frame 92\nexpect " + kBox + ".zip.visible false\n");
}

}  // namespace
