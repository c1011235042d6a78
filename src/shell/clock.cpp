// The game clock: counts the seconds actually played, 7 points each.
#include <string>

#include "shell/ads.h"
#include "state/my_var.h"

namespace {
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

void Ads::gametimer() {
    rt::Clip* nMc = clip("nMc");
    bool adBreak = nMc && nMc->currentLabel() == "adv";
    if (!gametimeStart || timedeactive || gametimePause || MyVar::monVal || MyVar::Hint_clicked || adBreak) return;
    ++timerunss;
    min = twoDigits(timerunss / 60);
    sec = twoDigits(timerunss % 60);
    score += 7;
    if (auto* t = ctl("timer_txt"))
        if (auto* tf = t->asText()) tf->text = min + ":" + sec;
}

// Pause: toggles the freeze of the clock and the countdown; the overlay takes the presses meanwhile.
void Ads::pauseGame() {
    rt::Clip* btn = clip("pause_btn");
    rt::DisplayObject* bg = ctl("pauseBg");
    if (!gametimePause) {
        if (bg) bg->visible = true;
        gametimePause = true;
        if (btn) btn->gotoAndStop(2);
    } else {
        gametimePause = false;
        if (btn) btn->gotoAndStop(1);
        if (bg) bg->visible = false;
    }
}
