// The exit keypad and the end of the game, through the game: the seven keys in order with the colour
// set placed open the exit door, which ends play on the end screen; a continued game with the exit
// open ends again as soon as the hall is shown.
#include <vector>

#include "puzzle_fixture.h"

namespace {

const std::string kDoor = "dor5.dor.m4";
const std::string kPad = kDoor + ".@_098Symbol4_539";

std::string keys(const std::vector<int>& ks) {
    std::string s;
    for (int k : ks) s += "tap " + kPad + ".m" + std::to_string(k) + "\n";
    return s;
}

using Exit = PuzzleTest;

TEST_F(Exit, OnlyTheSevenKeysInOrderWithTheColourSetPlacedOpenTheDoor) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool colourSet;
        bool opens;
    };
    const Case cases[] = {
        {"the exit code", {8, 1, 4, 7, 2, 0, 9}, true, true},
        {"a key pressed twice counts once", {8, 8, 1, 4, 7, 7, 2, 0, 9}, true, true},
        {"six keys", {8, 1, 4, 7, 2, 0}, true, false},
        {"eight keys", {8, 1, 4, 7, 2, 0, 9, 3}, true, false},
        {"two keys swapped", {8, 1, 4, 7, 2, 9, 0}, true, false},
        {"a wrong key first", {3, 8, 1, 4, 7, 2, 0, 9}, true, false},
        {"the code before the colour set is placed", {8, 1, 4, 7, 2, 0, 9}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continueIn("f4", 4, {{"color_hit", c.colourSet}}, {58, 33});
        play(keys(c.keys));
        for (int k : c.keys) EXPECT_EQ(frameAt(kPad + ".m" + std::to_string(k)), 2) << "key " << k;
        play("tap " + kPad + ".ok_but\n");
        EXPECT_EQ(state::MyVar::click32, c.opens);
        EXPECT_EQ(locked(), c.opens);
        if (c.opens) {
            play("expect held 33\n");
            continue;
        }
        // Nothing happens and nothing is undone: the pressed keys stay down, OK again does nothing.
        play("tap " + kPad + ".ok_but\nwait 500\nexpect held 58,33\nexpect " + kDoor + ".frame 2\nexpect " + kPad + ".frame 1\n");
        for (int k : c.keys) EXPECT_EQ(frameAt(kPad + ".m" + std::to_string(k)), 2) << "key " << k;
        // Opened anew, the pad is fresh: every key up, nothing entered.
        play("tap dor5.Down_btn\nidle\ntap " + kDoor + "\nidle\n");
        for (int k = 0; k <= 9; ++k) EXPECT_EQ(frameAt(kPad + ".m" + std::to_string(k)), 1) << "key " << k;
        play(keys({8, 1, 4, 7, 2, 0, 9}) + "tap " + kPad + ".ok_but\n");
        EXPECT_EQ(state::MyVar::click32, c.colourSet);
    }
}

// From OK to the end screen: the pad unlocks, the close-up closes with the door left on its frame,
// the door opens in the room under the input lock, and its last frame ends play.
TEST_F(Exit, TheOpenedDoorEndsPlayOnTheEndScreenWithTheScore) {
    continueIn("f4", 4, {{"color_hit", true}, {"timerunss", 100}, {"score", 700}}, {58, 33});
    play("wait 3000\n" + keys({8, 1, 4, 7, 2, 0, 9}) + "tap " + kPad + ".ok_but\nwait 250\nexpect " + kPad + ".frame 1\n");
    // The pad plays its unlocking from 300 ms on and hands over on its frame 9.
    play("wait 300\nexpect " + kPad + ".frame 8\nwait 42\nexpect flag TopCount 0\nexpect flag HitClip false\n"
         "expect dor5.Down_btn.visible false\nexpect " + kDoor + ".frame 3\nexpect Up_btn.visible true\n"
         "expect Right_btn.visible false\nexpect Left_btn.visible false\n");
    EXPECT_EQ(rt::findPath(shell().root(), kPad), nullptr);
    // The up arrow shows, but nothing reacts until the end screen.
    EXPECT_TRUE(locked());
    play("tap Up_btn\nwait 100\nexpect root.label f4\n");
    EXPECT_GE(frameAt(kDoor), 5);
    // Frame by frame to the door's last: there the clock stops, with the end screen.
    for (int ms = 0; shell().root().currentLabel() == "f4"; ms += 20) {
        ASSERT_LT(ms, 3000) << "the door never ended play";
        EXPECT_TRUE(locked());
        play("wait 20\n");
    }
    const int score = shell().clock().score;
    EXPECT_GT(score, 700);
    play("expect root.label finalpages\nexpect field gameStatus true\nexpect field gametimeStart false\n"
         "expect text total_txt " + std::to_string(score) + "\nwait 5000\nexpect field score " + std::to_string(score) + "\n");
    EXPECT_FALSE(locked());
    EXPECT_FALSE(game->runtime().timerActive(shell().clock().gid)) << "the clock's timer goes at the end of play";
    EXPECT_FALSE(game->runtime().stage().has(rt::EventType::PointerUp, "hitfunscheck"));
    // Again: back to the title, everything as a new game starts.
    play("tap again_btn\nexpect root.label playpage\nexpect loadbtn.frame 1\nexpect flag click32 false\n"
         "expect flag color_hit false\nexpect held\nexpect field score 0\n");
}

// An ad break that begins while the door opens ends with play: its insert stops on the end screen,
// no interstitial follows, and the countdown stays stopped.
TEST_F(Exit, AnAdBreakUnderWayWhenPlayEndsEndsWithIt) {
    continueIn("f4", 4, {{"color_hit", true}}, {58, 33});
    play(keys({8, 1, 4, 7, 2, 0, 9}) + "tap " + kPad + ".ok_but\nset field timeCnt 1\n");
    const size_t before = game->calls().calls.size();
    bool breakSeen = false;
    for (int ms = 0; shell().root().currentLabel() == "f4"; ms += 20) {
        ASSERT_LT(ms, 3000) << "the door never ended play";
        breakSeen = breakSeen || shell().clip("nMc")->currentLabel() == "adv";
        play("wait 20\n");
    }
    ASSERT_TRUE(breakSeen) << "the break began while the door opened";
    play("expect root.label finalpages\nexpect nMc.frame 1\nwait 10000\nexpect nMc.frame 1\n"
         "expect stage.ad_interstitial.visible false\nexpect field timeCnt 420\n");
    EXPECT_FALSE(game->runtime().timerActive(shell().ads().tInt)) << "no countdown runs after the end of play";
    const auto& calls = game->calls().calls;
    for (size_t k = before; k < calls.size(); ++k)
        EXPECT_EQ(calls[k].rfind("ads.loadInterstitial show", 0), std::string::npos) << calls[k];
}

// The exit open in the saved game (the app left while the door opened, or on the end screen): the
// hall ends the game again as soon as it is shown.
TEST_F(Exit, AContinuedGameWithTheExitOpenEndsWhenTheHallIsShown) {
    struct Case {
        const char* name;
        const char* view;
        int open;
        const char* then;
    };
    const Case cases[] = {
        {"saved in the hall", "f4", 0, ""},
        {"saved with the door's close-up open", "f4", 4, ""},
        {"saved in the greenhouse, then into the hall", "f3", 0, "expect root.label f3\ntap Right_btn\nidle\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continueIn(c.view, c.open, {{"click32", true}, {"color_hit", true}, {"timerunss", 50}, {"score", 350}}, {33});
        play(std::string(c.then) + "expect root.label finalpages\nexpect text total_txt 350\nwait 3000\n"
             "expect field score 350\nexpect held 33\n");
        EXPECT_FALSE(locked());
    }
}

}  // namespace
