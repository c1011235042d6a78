// The room views of the main timeline (frames 4 to 11) and the first-entry setup that arms the shell
// when the first room view of a play is shown.
#include "shell/ads.h"

void Ads::roomView(int frame) {
    root().stop();
    if (frame == 4) {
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
    play_.once = true;
    clock_.start();
    clock_.armPause();
    nav_.armArrows();
    bar_.arm();
    panel_.arm();
    offer_.wireWalkButton();
    hints_.arm();
    notebook_.arm();
    ads_.showSmartBanner();
    ads_.showCountdown();
    bar_.putBackHeld();
    panel_.givePendingSets();
    counted_.RoundtextFun();
    drag_.inventrys();
}
