// The room views of the main timeline (frames 4 to 11): the arrows each shows, and the record of the
// last room view for the save game.
#include "shell/ads.h"
#include "state/my_var.h"

namespace {
void show(rt::DisplayObject* o, bool on) {
    if (o) o->visible = on;
}
}  // namespace

void Ads::frame4() { roomView(4); }

void Ads::roomView(int frame) {
    root_->stop();
    if (frame == 4) {
        show(ctl("watch_vid"), false);
        if (auto* walk = ctl("walk_btn"))
            walk->on(rt::EventType::Click, "walk_fun", [this](const rt::Event&) { walk_fun(); });
        wireRateBtn();
        DragClip = false;
        coomonfunscalls();
    }
    // A close-up left open (a continued game) hides the arrows; its room clip does that below.
    if (MyVar::TopCount == 0 || frame == 11) {
        show(ctl("Right_btn"), frame == 4 ? MyVar::key3_hit : true);
        show(ctl("Left_btn"), true);
    }
    show(ctl("Up_btn"), frame <= 6);
    show(ctl("Down_btn"), false);
    if (auto* b = ctl("Right_btn"))
        b->on(rt::EventType::PointerDown, "Right_btnFun", [this](const rt::Event&) { Right_btnFun(); });
    if (auto* b = ctl("Left_btn"))
        b->on(rt::EventType::PointerDown, "Left_btnFun", [this](const rt::Event&) { Left_btnFun(); });
    if (frame <= 6)
        if (auto* b = ctl("Up_btn"))
            b->on(rt::EventType::PointerDown, "Up_btnFun", [this](const rt::Event&) { Up_btnFun(); });
    MyVar::lastFrame = frame;
    MyVar::so().set("lastFrame", frame);
    coomonfunscalls();
}
