// Every tap in a room view gets an answer: a place with nothing left in it says so, the high
// shelf says it is out of reach, an arrow that leads nowhere is greyed without a hand cursor and
// says so when tapped, and the corridor past the last room says the way out is not there.
#include "../app/game_fixture.h"
#include "runtime/path.h"

namespace {

TEST_F(GameTest, APlaceWithNothingLeftOrOutOfReachSaysSo) {
    writeRecord({{"lastFrame", 4}, {"click1", true}, {"gum_taken", true}, {"array", rt::IntList{61}}, {"timeCnt", 300.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nidle\n"
         "tap dor1.dor.m3\nidle\nexpect dor1.dor.m3.frame 1\nexpect text answer_txt It is empty now.\n"
         "tap dor1.dor.m1\nidle\nexpect dor1.dor.m1.frame 1\nexpect text answer_txt The high shelf is out of reach.\n"
         // A place that still holds something opens as before.
         "tap dor1.dor.m8\nidle\nexpect dor1.dor.m8.frame 2\n");
}

TEST_F(GameTest, ArrowsThatLeadNowhereLookAndSayIt) {
    launch();
    play(std::string(kPastSplash) + kToMain + "set flag key3_hit true\ntap dor1.dor.m3\nidle\ntap dor1.Down_btn\nidle\n");
    auto at = [this](const char* path) { return rt::findPath(shell().root(), path); };
    struct View {
        const char* moves;   // from the study
        const char* label;
        std::vector<const char*> dead, live;
    };
    const View views[] = {
        {"", "main", {"Left_btn", "Up_btn"}, {"Right_btn"}},
        {"tap Right_btn\nidle\n", "f1", {}, {"Right_btn", "Left_btn", "Up_btn"}},
        {"tap Right_btn\nidle\n", "f2", {"Up_btn"}, {"Right_btn", "Left_btn"}},
        {"tap Right_btn\nidle\ntap Right_btn\nidle\ntap Right_btn\nidle\ntap Right_btn\nidle\n", "f6", {"Right_btn"}, {"Left_btn"}},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.label);
        play(std::string(v.moves) + "expect root.label " + v.label + "\n");
        for (const char* a : v.dead) {
            EXPECT_LT(at(a)->alpha, 0.5f) << a;
            EXPECT_FALSE(at(a)->buttonMode) << a;
            play(std::string("tap ") + a + "\nidle\nexpect root.label " + v.label +
                 "\nexpect text answer_txt That way leads nowhere.\n");
        }
        for (const char* a : v.live) {
            EXPECT_EQ(at(a)->alpha, 1.0f) << a;
            EXPECT_TRUE(at(a)->buttonMode) << a;
        }
    }
    play("expect text far_txt The way out is not here: this corridor only leads back.\n");
}

}  // namespace
