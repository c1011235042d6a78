/*
 * Keeps a number of units for certain items that share one icon, and shows that number in the
 * icon's text. A small table ties each id to its counter in MyVar, and the methods find their
 * counter through it. A found unit raises the counter first; then either the bar gives the icon or
 * a short flight plays and refreshes the text at its end.
 */
#include "inventory/counted.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "state/my_var.h"

namespace inventory {
namespace {
struct CountedItem {
    int id;
    const char* name;
    double* counter;
};
const CountedItem kCounted[] = {{9, "RoundCount", &state::MyVar::RoundCount},
                                {10, "SymbolCount", &state::MyVar::SymbolCount},
                                {21, "StickCount", &state::MyVar::StickCount},
                                {63, "NailCount", &state::MyVar::NailCount}};

const CountedItem* find(int id) {
    for (const auto& c : kCounted)
        if (c.id == id) return &c;
    return nullptr;
}

// 3.0 gives "3". 2.5 is first written "2.500000" and loses its zeros; a tiny fraction written
// "0.000000" is cut to "0." and then to "0". The bound of 1e15 keeps the cast within the range of
// long long.
std::string decimal(double n) {
    if (std::floor(n) == n && std::abs(n) < 1e15) return std::to_string(static_cast<long long>(n));
    std::string s = std::to_string(n);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

double* counterOf(int id) {
    const CountedItem* c = find(id);
    return c ? c->counter : nullptr;
}

const char* counterNameOf(int id) {
    const CountedItem* c = find(id);
    return c ? c->name : nullptr;
}

void Counted::countText(int id) {
    double* n = counterOf(id);
    rt::DisplayObject* ic = bar_.icon(id);
    if (!n || !ic) return;
    if (auto* t = ic->child("gtxt"))
        if (auto* tf = t->asText()) tf->text = decimal(*n);
}

void Counted::countDown(int id) {
    // Stops at 0, so a count of 0 stays 0. The icon is not taken away here.
    if (double* n = counterOf(id)) *n = std::max(0.0, *n - 1);
    countText(id);
}

void Counted::countUp(int id) {
    if (double* n = counterOf(id)) *n += 1;
    countText(id);
}

// A further unit flies from the finger to the middle at three times the size and vanishes; the icon
// keeps its slot and only its count changes.
void Counted::countUpFlight(int id) {
    // Does not raise the counter: the caller has done so, and the new number appears only when the
    // flight ends after 700 ms.
    nav_.DisabledFunc();
    rt::Clip* pic = tl_.clip("called");
    if (!pic) {
        countText(id);
        nav_.EnabledFunc();
        return;
    }
    rt::Runtime& rt = tl_.runtime();
    pic->alpha = 1;
    pic->x = rt.pointer().x;
    pic->y = rt.pointer().y;
    pic->gotoAndStop(id);
    auto p = pic->shared_from_this();
    std::weak_ptr<rt::DisplayObject> weak = p;
    rt.tween(p, {{rt::Prop::X, 470}, {rt::Prop::Y, 230}, {rt::Prop::ScaleX, 3}, {rt::Prop::ScaleY, 3}}, 500,
             rt::Ease::Default, [this, weak, id] {  // RoundStartTween1
                 auto p2 = weak.lock();
                 if (!p2) return;
                 // The scale must return to 1 here, because the bar's flight uses the same clip
                 // and neither flight sets the scale at its start.
                 tl_.runtime().tween(p2, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}}, 200, rt::Ease::Default,
                                     [this, weak, id] {  // RoundStartTween2
                                         if (auto p3 = weak.lock()) p3->x = -500;
                                         countText(id);
                                         nav_.EnabledFunc();
                                     });
             });
}

void Counted::takeUnit(int id, rt::DisplayObject& thing) {
    double* n = counterOf(id);
    if (!n) return;
    // Read before the increment: a count of 0 becomes 1 and brings the icon, a count of 1 becomes
    // 2 and only plays the flight.
    bool first = *n <= 0;
    *n += 1;
    thing.visible = false;
    if (first) {
        countText(id);
        bar_.subtakeInv(id);
    } else {
        countUpFlight(id);
    }
}

void Counted::RoundTakeFun() {
    // With 1 left and one place filled the icon stays; with 0 left, or with both filled and 1
    // left, it goes.
    if (state::MyVar::RoundCount != 0 && !(state::MyVar::battery1_hit && state::MyVar::battery2_hit)) return;
    bar_.Splicefun(9);
}

}  // namespace inventory
