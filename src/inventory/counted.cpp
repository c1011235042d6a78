// Counted items: several units under one icon whose text shows the count. Only the battery (9) is
// given in the game; 10, 21 and 63 have the same operations on their own counters.
#include <cmath>
#include <string>

#include "inventory/counted.h"
#include "shell/ads.h"
#include "state/my_var.h"

namespace {
struct Counted {
    int id;
    const char* name;
    double* counter;
};
const Counted kCounted[] = {{9, "RoundCount", &MyVar::RoundCount},
                            {10, "SymbolCount", &MyVar::SymbolCount},
                            {21, "StickCount", &MyVar::StickCount},
                            {63, "NailCount", &MyVar::NailCount}};

std::string decimal(double n) {
    if (std::floor(n) == n && std::abs(n) < 1e15) return std::to_string(static_cast<long long>(n));
    std::string s = std::to_string(n);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

double* inventory::counterOf(int id) {
    for (const auto& c : kCounted)
        if (c.id == id) return c.counter;
    return nullptr;
}

const char* inventory::counterNameOf(int id) {
    for (const auto& c : kCounted)
        if (c.id == id) return c.name;
    return nullptr;
}

using inventory::counterOf;

void Ads::countText(int id) {
    double* n = counterOf(id);
    rt::DisplayObject* ic = icon(id);
    if (!n || !ic) return;
    if (auto* t = ic->child("gtxt"))
        if (auto* tf = t->asText()) tf->text = decimal(*n);
}

void Ads::countDown(int id) {
    if (double* n = counterOf(id)) *n = std::max(0.0, *n - 1);
    countText(id);
}

void Ads::countUp(int id) {
    if (double* n = counterOf(id)) *n += 1;
    countText(id);
}

// A further unit flies from the finger to the middle at three times the size and vanishes; the icon
// keeps its slot and only its count changes.
void Ads::countUpFlight(int id) {
    DisabledFunc();
    rt::Clip* pic = clip("called");
    if (!pic) {
        countText(id);
        EnabledFunc();
        return;
    }
    pic->alpha = 1;
    pic->x = rt_.pointer().x;
    pic->y = rt_.pointer().y;
    pic->gotoAndStop(id);
    auto p = pic->shared_from_this();
    std::weak_ptr<rt::DisplayObject> weak = p;
    rt_.tween(p, {{rt::Prop::X, 470}, {rt::Prop::Y, 230}, {rt::Prop::ScaleX, 3}, {rt::Prop::ScaleY, 3}}, 500,
              rt::Ease::Default, [this, weak, id] {  // RoundStartTween1
                  auto p2 = weak.lock();
                  if (!p2) return;
                  rt_.tween(p2, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}}, 200, rt::Ease::Default,
                            [this, weak, id] {  // RoundStartTween2
                                if (auto p3 = weak.lock()) p3->x = -500;
                                countText(id);
                                EnabledFunc();
                            });
              });
}

// After a battery was spent: the icon leaves once none is left or both battery places are filled.
void Ads::RoundTakeFun() {
    if (MyVar::RoundCount != 0 && !(MyVar::battery1_hit && MyVar::battery2_hit)) return;
    if (auto* ic = icon(9)) ic->x = 1500;
    std::erase(array, 9);
    funloop();
}

void Ads::RoundtextFun() { countText(9); }
void Ads::RoundCountFun1() { countDown(9); }
void Ads::RoundCountFun2() { countUp(9); }
void Ads::RoundStartFun1() { countUpFlight(9); }
void Ads::SymboltextFun() { countText(10); }
void Ads::SymbolCountFun1() { countDown(10); }
void Ads::SymbolCountFun2() { countUp(10); }
void Ads::SymbolStartFun1() { countUpFlight(10); }
void Ads::SticktextFun() { countText(21); }
void Ads::StickCountFun1() { countDown(21); }
void Ads::StickCountFun2() { countUp(21); }
void Ads::StickStartFun1() { countUpFlight(21); }
void Ads::NailtextFun() { countText(63); }
void Ads::NailCountFun1() { countDown(63); }
void Ads::NailCountFun2() { countUp(63); }
void Ads::NailStartFun1() { countUpFlight(63); }
