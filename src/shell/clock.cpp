#include "shell/clock.h"

#include <limits>
#include <string>

#include "state/my_var.h"

namespace {
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

void GameClock::registerFields(state::FieldTable& fields) {
    using Record = state::FieldTable::Record;
    fields.add("timerunss", timerunss, state::FieldTable::Saved::Yes, {0, kMaxPlayedSeconds});
    // The score is 7 points per counted second; a stored score that says otherwise is not believed.
    auto scoreOfClock = [](rt::Value& score, const Record& record) -> state::FieldTable::Judgement {
        auto seconds = record.find("timerunss");
        const rt::Value expected = kPointsPerSecond * (seconds == record.end() ? 0 : std::get<int>(seconds->second));
        if (score == expected) return {};
        score = expected;
        return {"does not match the clock; taken as 7 points a second"};
    };
    fields.add("score", score, state::FieldTable::Saved::Yes, {0, std::numeric_limits<int>::max(), {}, scoreOfClock});
    fields.add("min", min);
    fields.add("sec", sec);
}

void GameClock::start() {
    rt::Runtime& rt = tl_.runtime();
    if (gid) rt.clearTimer(gid);
    gid = rt.setInterval(1000, [this] { gametimer(); }, tl_.rootShared());
}

void GameClock::stop() {
    tl_.runtime().clearTimer(gid);
    gid = 0;
}

void GameClock::reset() {
    score = 0;
    timerunss = 0;
}

void GameClock::gametimer() {
    if (!play_.gametimeStart || play_.timedeactive || play_.gametimePause || state::MyVar::monVal || state::MyVar::Hint_clicked ||
        ads_.breakShowing())
        return;
    // The clock stops where the score would no longer fit (only a focused test sets a score near it).
    if (timerunss >= kMaxPlayedSeconds || score > std::numeric_limits<int>::max() - kPointsPerSecond) return;
    ++timerunss;
    min = twoDigits(timerunss / 60);
    sec = twoDigits(timerunss % 60);
    score += kPointsPerSecond;
    if (auto* t = tl_.ctl("timer_txt"))
        if (auto* tf = t->asText()) tf->text = min + ":" + sec;
}

// A press toggles once: where one pause button lies inside another, the inner one's handler has
// already run for this press when it bubbles up to the outer one.
void GameClock::pauseGame(const rt::Event& e) {
    for (rt::DisplayObject* o = e.target; o && o != e.currentTarget; o = o->parent())
        if (o->has(rt::EventType::PointerDown, "pauseGame")) return;
    rt::Clip* btn = tl_.clip("pause_btn");
    rt::DisplayObject* bg = tl_.ctl("pauseBg");
    if (!play_.gametimePause) {
        if (bg) bg->visible = true;
        play_.gametimePause = true;
        if (btn) btn->gotoAndStop(2);
    } else {
        play_.gametimePause = false;
        if (btn) btn->gotoAndStop(1);
        if (bg) bg->visible = false;
    }
}

void GameClock::armPause() {
    if (auto* bg = tl_.ctl("pauseBg")) bg->visible = false;
    if (auto* pause = tl_.ctl("pause_btn")) {
        pause->buttonMode = true;
        pause->on(rt::EventType::PointerDown, "pauseGame", [this](const rt::Event& e) { pauseGame(e); });
    }
}

void GameClock::disarmPause() {
    if (auto* p = tl_.ctl("pause_btn")) p->off(rt::EventType::PointerDown, "pauseGame");
}

// The pause control rests on the frame it is sent to; the overlay's own button resumes the game.
void GameClock::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    for (int f : {1, 2}) rt.addScript("PauseButton", f, [](rt::Clip& c) { c.stop(); });
    rt.addScript("PauseOverlay", 1, [this](rt::Clip& overlay) {
        overlay.stop();
        if (auto* btn = overlay.child("pause_btn")) {
            btn->buttonMode = true;
            btn->tabEnabled = false;
            btn->on(rt::EventType::PointerDown, "pauseGame", [this](const rt::Event& e) { pauseGame(e); });
        }
    });
}
