// A control that cannot act yet says what it waits for, on the answer line, and says nothing of
// the kind once what it waits for is there.
#include <vector>

#include "puzzle_fixture.h"

namespace {

using WaitingControls = PuzzleTest;

// Each path names a room container and a hotspot clip, so it must go with the view and the `open`
// number of its case: dor1 and m10 with "main" and 10, dor2 and m8 with "f1" and 8, dor5 and m4
// with "f4" and 4.
const std::string kLamps = "dor1.dor.m10.@_12wSymbol23_101";
const std::string kCabinet = "dor2.dor.m8.@k87Symbol8_392";
const std::string kPad = "dor5.dor.m4.@_098Symbol4_539";
// The keys in their right order, 8 1 4 7 2 0 9. Entered without color_hit they must still be
// refused, so it is the missing clue and not a wrong digit that brings up the line.
const std::string kCode = "tap " + kPad + ".m8\ntap " + kPad + ".m1\ntap " + kPad + ".m4\ntap " + kPad + ".m7\ntap " +
                          kPad + ".m2\ntap " + kPad + ".m0\ntap " + kPad + ".m9\n";

TEST_F(WaitingControls, ATapOnAControlThatWaitsSaysWhatItWaitsFor) {
    struct Case {
        const char* name;
        const char* view;
        int open;
        std::map<std::string, rt::Value> record;
        rt::IntList held;
        std::string taps;
        std::string line;  // "" : no line
    };
    const std::map<std::string, rt::Value> notes = {{"click34", true}, {"click35", true}, {"click36", true}};
    const Case cases[] = {
        {"the lamp panel before the notes", "main", 10, {}, {}, "tap " + kLamps + ".cc\ntap " + kLamps + ".d1\n",
         "Nothing lights yet: the order is not known."},
        {"the lamp panel with the notes read", "main", 10, notes, {}, "tap " + kLamps + ".cc\ntap " + kLamps + ".d4\n", ""},
        {"a dial lock before its clue", "f1", 8, {}, {}, "tap " + kCabinet + ".cc\ntap " + kCabinet + ".d1\n",
         "The dials turn, but this lock's numbers are not known yet."},
        {"a dial lock with its clue seen", "f1", 8, {{"lighter_hit", true}}, {}, "tap " + kCabinet + ".cc\ntap " + kCabinet + ".d1\n", ""},
        {"the keypad before the colours", "f4", 4, {}, {}, kCode + "tap " + kPad + ".ok_but\n",
         "The door stays locked: its code is not known yet."},
        {"the keypad with a wrong code", "f4", 4, {{"color_hit", true}}, {58}, "tap " + kPad + ".m3\ntap " + kPad + ".ok_but\n",
         "The door stays locked: that is not the code. Open the keypad again to start over."},
        {"the wheel box before the wheel", "main", 13, {{"click7", true}}, {}, "tap dor1.dor.m13.box.mm\n",
         "The mount is empty: it takes a wheel."},
        {"the wheel before the pad's clue", "main", 13, {{"click7", true}, {"wheel_hit", true}, {"wheel_taken", true}}, {},
         "tap dor1.dor.m13.box.mm\n", "The wheel turns, but nothing opens: how to turn it is not known yet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an emptied save folder and a new game, so a line left by the case
        // before cannot satisfy the check.
        continueIn(c.view, c.open, c.record, c.held);
        // With an empty `line` nothing follows the control's name, and the script then expects
        // answer_txt to be empty.
        play(c.taps + "expect text answer_txt " + c.line + "\n");
    }
}

// The line stays a few seconds on its dark strip, then both fade and are gone.
TEST_F(WaitingControls, TheLineFadesAfterAFewSeconds) {
    continueIn("main", 10);
    play("expect answer_back.visible false\ntap " + kLamps + ".cc\ntap " + kLamps + ".d1\nwait 2000\n"
         "expect answer_txt.visible true\nexpect answer_back.visible true\n");
    // Being visible does not prove that the fade has yet to start, so the alpha is read too: 2000
    // ms after the tap the line is at full strength, and by 3500 ms text and strip are gone.
    EXPECT_EQ(rt::findPath(shell().root(), "answer_txt")->alpha, 1.0f);
    play("wait 1500\nexpect text answer_txt \nexpect answer_back.visible false\n");
}

}  // namespace
