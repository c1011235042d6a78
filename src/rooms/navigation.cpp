// Moving between the room views, the input lock, and the first-entry setup that arms the shell when
// the first room view of a play is shown.
#include <cstring>

#include "runtime/log.h"
#include "shell/ads.h"
#include "state/my_var.h"

namespace {
// Destination label of each arrow by current label; null: the arrow does nothing there.
struct Moves {
    const char* from;
    const char* right;
    const char* left;
    const char* up;
};
constexpr Moves kMoves[] = {
    {"main", "f1", nullptr, nullptr}, {"f1", "f2", "main", "f3"}, {"f2", "f3", "f1", nullptr},
    {"f3", "f4", "f2", "f4"},         {"f4", "f5", "f3", nullptr}, {"f5", "f6", "f4", nullptr},
    {"f6", nullptr, "f5", nullptr},
};

const char* destination(const std::string& label, const char* arrow) {
    for (const auto& m : kMoves)
        if (label == m.from) {
            if (!std::strcmp(arrow, "Right")) return m.right;
            if (!std::strcmp(arrow, "Left")) return m.left;
            return m.up;
        }
    return nullptr;
}
}  // namespace

void Ads::DisabledFunc() { root_->mouseChildren = false; }
void Ads::EnabledFunc() { root_->mouseChildren = true; }
bool Ads::inputLocked() const { return root_ && !root_->mouseChildren; }

void Ads::Right_btnFun() { move("Right"); }
void Ads::Left_btnFun() { move("Left"); }
void Ads::Up_btnFun() { move("Up"); }

void Ads::move(const char* arrow) {
    const char* dest = destination(root_->currentLabel(), arrow);
    if (!dest) return;
    DisabledFunc();
    bool right = !std::strcmp(arrow, "Right");
    std::string to = dest;
    rt_.setTimeout(10, [this, right, to] {
        EnabledFunc();
        if (right)
            if (rt::Clip* t = clip("BlackTween")) {
                t->visible = true;  // seen while it plays; its last frame hides it again
                t->gotoAndPlay(2);
            }
        root_->gotoAndStop(to);
    }, root_);
}

void Ads::coomonfunscalls() {
    if (once) return;
    if (auto* t = ctl("BlackTween")) t->visible = false;
    once = true;
    if (auto* bg = ctl("pauseBg")) bg->visible = false;

    if (gid) rt_.clearTimer(gid);
    gid = rt_.setInterval(1000, [this] { gametimer(); }, root_);

    for (const char* name : {"pause_btn", "Right_btn", "Left_btn", "Up_btn", "Down_btn", "pannals"})
        if (auto* o = ctl(name)) o->buttonMode = true;
    for (const char* name : {"Right_btn", "Left_btn", "Up_btn", "Down_btn", "pannals"})
        if (auto* o = ctl(name)) o->tabEnabled = false;
    if (auto* panel = ctl("panel"))
        if (auto* btn = panel->child("btn")) btn->tabEnabled = false;

    auto arm = [this](const char* name, const char* key, void (Ads::*fn)()) {
        if (auto* o = ctl(name)) o->on(rt::EventType::PointerDown, key, [this, fn](const rt::Event&) { (this->*fn)(); });
    };
    arm("Right_btn", "Right_btnFun", &Ads::Right_btnFun);
    arm("Left_btn", "Left_btnFun", &Ads::Left_btnFun);
    arm("Up_btn", "Up_btnFun", &Ads::Up_btnFun);
    arm("Down_btn", "Down_btnFun", &Ads::Down_btnFun);
    if (auto* pause = ctl("pause_btn"))
        pause->on(rt::EventType::PointerDown, "pauseGame", [this](const rt::Event& e) { pauseGame(e); });

    if (auto* offer = ctl("watch_vid")) offer->visible = false;
    if (auto* walk = ctl("walk_btn")) {
        walk->buttonMode = true;
        walk->on(rt::EventType::Click, "walk_fun", [this](const rt::Event&) { walk_fun(); });
    }
    showSmartBanner();
    putBackHeld();
}
