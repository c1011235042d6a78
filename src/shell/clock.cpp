// The game clock: counts the seconds actually played, 7 points each.
#include <string>

#include "shell/ads.h"
#include "state/my_var.h"
#include "state/save_record.h"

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
    if (timerunss >= savegame::kMaxPlayedSeconds) return;
    ++timerunss;
    min = twoDigits(timerunss / 60);
    sec = twoDigits(timerunss % 60);
    score += 7;
    if (auto* t = ctl("timer_txt"))
        if (auto* tf = t->asText()) tf->text = min + ":" + sec;
}

// Pause: toggles the freeze of the clock and the countdown; the overlay takes the presses meanwhile.
// A press toggles once: where one pause button lies inside another, the inner one's handler has
// already run for this press when it bubbles up to the outer one.
void Ads::pauseGame(const rt::Event& e) {
    for (rt::DisplayObject* o = e.target; o && o != e.currentTarget; o = o->parent())
        if (o->has(rt::EventType::PointerDown, "pauseGame")) return;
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

// The pause overlay's own button resumes the game.
void Ads::registerPauseOverlay() {
    rt_.addScript("PauseOverlay", 1, [this](rt::Clip& overlay) {
        overlay.stop();
        if (auto* btn = overlay.child("pause_btn")) {
            btn->buttonMode = true;
            btn->tabEnabled = false;
            btn->on(rt::EventType::PointerDown, "pauseGame", [this](const rt::Event& e) { pauseGame(e); });
        }
    });
}
