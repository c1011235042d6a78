#include "puzzles/ending.h"

#include "state/my_var.h"

namespace puzzles {

void Ending::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    rt.addScript(kDoor, 1, [](rt::Clip& door) {
        door.stop();
        if (state::MyVar::isSet(kOpened)) door.gotoAndStop(kOpen);
    });
    // The side arrows go while the door opens; the input stays locked from the keypad on.
    rt.addScript(kDoor, kOpening, [this](rt::Clip&) {
        for (const char* arrow : {"Right_btn", "Left_btn"})
            if (rt::DisplayObject* a = tl_.ctl(arrow)) a->visible = false;
    });
    rt.addScript(kDoor, kOpen, [this](rt::Clip& door) {
        door.stop();
        nav_.EnabledFunc();
        shell_.allremovedfuns();
        tl_.root().gotoAndStop(kEndScreen);
    });
}

}  // namespace puzzles
