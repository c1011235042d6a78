// The inventory bar: giving an item with its fly-in, taking one away, keeping the held icons packed in
// their slots, the scroll arrows, and putting the held icons back when play starts.
#include <algorithm>
#include <string>

#include "runtime/log.h"
#include "shell/ads.h"
#include "state/my_var.h"

namespace {
constexpr double kPage = 347;     // the strip scrolls by one page of slots
constexpr double kLastPage = -1300;  // the up arrow stops once the strip is past this
rt::DisplayObject* content(const Ads& ads) {
    rt::DisplayObject* bar = ads.ctl("pannals");
    return bar ? bar->child("content") : nullptr;
}
}  // namespace

rt::DisplayObject* Ads::icon(int id) const {
    rt::DisplayObject* c = content(*this);
    return c ? c->child("md" + std::to_string(id)) : nullptr;
}

rt::DisplayObject* Ads::slot(int k) const {
    rt::DisplayObject* c = content(*this);
    return c ? c->child("nn" + std::to_string(k)) : nullptr;
}

void Ads::subtakeInv(int id) {
    playSound("Button");
    array.insert(array.begin(), id);
    if (auto* ic = icon(id)) {
        ic->y = 74.2f;
        ic->alpha = 1;
        ic->visible = true;
    }
    rt::Clip* pic = clip("called");
    if (pic) {
        pic->alpha = 1;
        pic->gotoAndStop(id);
        pic->x = rt_.pointer().x;
        pic->y = rt_.pointer().y;
    }
    DisabledFunc();
    if (rt::DisplayObject* c = content(*this)) rt_.tween(c->shared_from_this(), {{rt::Prop::Y, 0}}, 100);
    if (!pic) {
        EnabledFunc();
        funloop();
        return;
    }
    // To the middle of the screen at four times the size, back to its size, then into slot 0.
    auto p = pic->shared_from_this();
    std::weak_ptr<rt::DisplayObject> weak = p;
    rt_.tween(p, {{rt::Prop::X, 450}, {rt::Prop::Y, 217}, {rt::Prop::ScaleX, 4}, {rt::Prop::ScaleY, 4}}, 500,
              rt::Ease::Default, [this, weak] {
                  auto p2 = weak.lock();
                  if (!p2) return;
                  rt_.tween(p2, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}}, 300, rt::Ease::Default, [this, weak] {
                      auto p3 = weak.lock();
                      if (!p3) return;
                      rt_.tween(p3, {{rt::Prop::X, 40}, {rt::Prop::Y, 110}}, 300, rt::Ease::SineIn, [this, weak] {
                          if (auto p4 = weak.lock()) p4->x = -500;
                          EnabledFunc();
                          funloop();
                      });
                  });
              });
}

void Ads::funloop() {
    for (size_t k = 0; k < array.size(); ++k) {
        rt::DisplayObject* ic = icon(array[k]);
        rt::DisplayObject* at = slot(static_cast<int>(k));
        if (!ic || !at) {
            rt::log(rt::LogLevel::Error, "inventory: no " + std::string(ic ? "slot nn" + std::to_string(k) : "icon md" + std::to_string(array[k])));
            continue;
        }
        ic->x = at->x;
        ic->y = at->y;
        if (rt::Clip* c = ic->asClip()) c->gotoAndStop(1);
        ic->visible = true;
        ic->alpha = 1;
    }
}

void Ads::Splicefun(int id) {
    if (auto* ic = icon(id)) {
        ic->x = 1500;
        ic->y = 1500;
    }
    auto it = std::find(array.begin(), array.end(), id);
    if (it != array.end()) array.erase(it);
    funloop();
}

void Ads::putBackHeld() {
    for (size_t k = 0; k < array.size(); ++k)
        if (rt::DisplayObject* ic = icon(array[k]))
            if (rt::DisplayObject* at = slot(static_cast<int>(k))) {
                ic->x = at->x;
                ic->y = at->y;
            }
    // A set whose pieces were placed on its page but whose icon was not given yet is given now.
    struct PendingSet {
        const char* piece;
        int pieces;
        bool* given;
        int id;
    };
    const PendingSet sets[] = {{"smiley", 3, &MyVar::smil44_hit, 55}, {"color", 4, &MyVar::smil45_hit, 58}};
    for (const auto& s : sets) {
        bool any = false;
        for (int n = 1; n <= s.pieces; ++n) any = any || *MyVar::flag(s.piece + std::to_string(n) + "_hit");
        if (!any || *s.given) continue;
        *s.given = true;
        if (rt::DisplayObject* ic = icon(s.id))
            for (int n = 1; n <= s.pieces; ++n)
                if (auto* b = ic->child("b" + std::to_string(n)))
                    b->visible = *MyVar::flag(s.piece + std::to_string(n) + "_hit");
        subtakeInv(s.id);
    }
    RoundtextFun();
    inventrys();
}

void Ads::inventrys() {
    for (int id = 1; id <= total; ++id) {
        rt::DisplayObject* ic = icon(id);
        if (!ic) continue;
        ic->fields["id"] = id;
        ic->on(rt::EventType::PointerDown, "pannalscontentclicks", [this](const rt::Event& e) { pannalscontentclicks(e); });
    }
    if (auto* panel = ctl("panel"))
        if (auto* btn = panel->child("btn"))
            btn->on(rt::EventType::PointerDown, "btncloserfuns", [this](const rt::Event&) { btncloserfuns(); });
}

// The examine panel's close comes with the panel.
void Ads::btncloserfuns() {}

// The bar clip arms its scroll arrows each time it shows its frame 1.
void Ads::registerInventoryBar() {
    rt_.addScript("InventoryBar", 1, [this](rt::Clip& bar) {
        bar.stop();
        rt::DisplayObject* strip = bar.child("content");
        auto scroll = [this, strip](double by) {
            if (!strip) return;
            if (by < 0 ? !(strip->y > kLastPage) : !(strip->y < 0)) return;
            DisabledFunc();
            rt_.tween(strip->shared_from_this(), {{rt::Prop::Y, static_cast<float>(strip->y + by)}}, 500, rt::Ease::Default,
                      [this] { EnabledFunc(); });
        };
        if (auto* up = bar.child("Up_Arr"))
            up->on(rt::EventType::PointerDown, "upFun", [scroll](const rt::Event&) { scroll(-kPage); });
        if (auto* down = bar.child("Down_Arr"))
            down->on(rt::EventType::Click, "downFun", [scroll](const rt::Event&) { scroll(kPage); });
    });
}
