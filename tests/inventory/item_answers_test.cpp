// An item tapped in the bar without a page of its own says its name; a drop that does nothing gets
// a short line, a few in turn, as the item flies back.
#include "../app/game_fixture.h"

namespace {

TEST_F(GameTest, ATappedItemSaysItsNameAndAUselessDropSaysSo) {
    writeRecord({{"lastFrame", 4}, {"array", rt::IntList{33, 62}}, {"timeCnt", 300.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nidle\n"
         "tap pannals.content.md33\nidle\nexpect text answer_txt Stick: drag it onto the place where it helps.\n"
         "expect held 33,62\n");
    // Dropped on the floor, on the door, on the floor again: the lines come in turn, none a hint.
    play("drag pannals.content.md33 400 300\nidle\nexpect text answer_txt That does not fit here.\n"
         "drag pannals.content.md62 dor1.dor.m4\nidle\nexpect text answer_txt Nothing happens.\n"
         "drag pannals.content.md33 300 200\nidle\nexpect text answer_txt That does not help here.\n"
         "expect held 33,62\n");
    // A drop that helps says nothing of the kind.
    play("wait 7000\ndrag pannals.content.md62 dor1.dor.box.hit\nidle\nexpect flag ladder_hit true\n"
         "expect text answer_txt \n");
}

}  // namespace
