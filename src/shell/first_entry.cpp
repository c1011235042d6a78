// The room views of the main timeline (frames 4 to 11) and the first-entry setup that arms the shell
// when the first room view of a play is shown.
#include "shell/ads.h"

void Ads::roomView(int frame) {
    root().stop();
    if (frame == 4) {
        if (auto* offer = ctl("watch_vid")) offer->visible = false;
        offer_.wireWalkButton();
        ratingPush_.wireRateBtn();
        panel_.DragClip = false;
        coomonfunscalls();
    }
    nav_.enterView(frame);
    coomonfunscalls();
}

void Ads::coomonfunscalls() {
    if (play_.once) return;
    if (auto* t = ctl("BlackTween")) t->visible = false;
    play_.once = true;
    if (auto* bg = ctl("pauseBg")) bg->visible = false;
    clock_.start();
    clock_.armPause();
    nav_.armArrows();
    if (auto* bar = ctl("pannals")) {
        bar->buttonMode = true;
        bar->tabEnabled = false;
    }
    if (auto* panel = ctl("panel"))
        if (auto* btn = panel->child("btn")) btn->tabEnabled = false;
    if (auto* offer = ctl("watch_vid")) offer->visible = false;
    offer_.wireWalkButton();
    ads_.showSmartBanner();
    ads_.showCountdown();
    bar_.putBackHeld();
    panel_.givePendingSets();
    counted_.RoundtextFun();
    drag_.inventrys();
}
