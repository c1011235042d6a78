/*
 * Keeps the list of held item ids and places their icons to match it: the index of an id in the
 * list is the number of its slot, so after a change the whole row is laid out again by funloop.
 * Giving an item enters it in the list at once, while its picture still has to fly in; the layout
 * follows when the last tween ends. Flights and scrolling run between DisabledFunc and
 * EnabledFunc, and every new tween path must end in the latter.
 */
#include "inventory/bar.h"

#include <algorithm>
#include <string>

#include "runtime/log.h"

namespace inventory {
namespace {
constexpr double kPage = 347;        // the strip scrolls by one page of slots
constexpr double kLastPage = -1300;  // the up arrow stops once the strip is past this
}  // namespace

void Bar::registerFields(state::FieldTable& fields) {
    // Item ids, each once, that the record's flags say are held: given and not used yet.
    fields.add("array", array, state::FieldTable::Saved::Yes, {1, kItemCount, {}, judgeHeldItems});
    fields.add("total", total);
}

// Null when either clip is absent; icon and slot pass that null on, so their callers need only one
// check.
rt::DisplayObject* Bar::content() const {
    rt::DisplayObject* bar = tl_.ctl("pannals");
    return bar ? bar->child("content") : nullptr;
}

rt::DisplayObject* Bar::icon(int id) const {
    rt::DisplayObject* c = content();
    return c ? c->child("md" + std::to_string(id)) : nullptr;
}

rt::DisplayObject* Bar::slot(int k) const {
    rt::DisplayObject* c = content();
    return c ? c->child("nn" + std::to_string(k)) : nullptr;
}

void Bar::subtakeInv(int id) {
    if (std::find(array.begin(), array.end(), id) != array.end()) {
        rt::log(rt::LogLevel::Warn, "item " + std::to_string(id) + " is held already; not given twice");
        return;
    }
    tl_.playSound("Button");
    showTaken(id);
    // The id is in the list before the flight starts, so a second call for the same item during
    // the flight stops at the check above.
    array.insert(array.begin(), id);
    if (auto* ic = icon(id)) {
        ic->y = 74.2f;
        ic->alpha = 1;
        ic->visible = true;
    }
    rt::Runtime& rt = tl_.runtime();
    rt::Clip* pic = tl_.clip("called");
    if (pic) {
        pic->alpha = 1;
        pic->gotoAndStop(id);
        pic->x = rt.input().pointer().x;
        pic->y = rt.input().pointer().y;
    }
    nav_.DisabledFunc();
    // The flight below ends at a fixed point, 40, 110, whatever the scroll position, so the strip
    // is brought back to 0 in 100 ms, well before the picture lands after 500 + 300 + 300 ms.
    if (rt::DisplayObject* c = content()) rt.tweens().tween(c->shared_from_this(), {{rt::Prop::Y, 0}}, 100);
    if (!pic) {
        nav_.EnabledFunc();
        funloop();
        return;
    }
    // To the middle of the screen at four times the size, back to its size, then into slot 0.
    auto p = pic->shared_from_this();
    // The chained steps hold the picture weakly, so a waiting callback does not keep it alive;
    // this is captured bare, so the Bar must outlive its tweens.
    std::weak_ptr<rt::DisplayObject> weak = p;
    rt.tweens().tween(p, {{rt::Prop::X, 450}, {rt::Prop::Y, 217}, {rt::Prop::ScaleX, 4}, {rt::Prop::ScaleY, 4}}, 500,
             rt::Ease::Default, [this, weak] {
                 auto p2 = weak.lock();
                 if (!p2) return;
                 tl_.runtime().tweens().tween(p2, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}}, 300, rt::Ease::Default, [this, weak] {
                     auto p3 = weak.lock();
                     if (!p3) return;
                     tl_.runtime().tweens().tween(p3, {{rt::Prop::X, 40}, {rt::Prop::Y, 110}}, 300, rt::Ease::SineIn, [this, weak] {
                         if (auto p4 = weak.lock()) p4->x = -500;
                         nav_.EnabledFunc();
                         funloop();
                     });
                 });
             });
}

void Bar::showTaken(int id) {
    rt::DisplayObject* o = tl_.ctl("taken_txt");
    rt::TextField* line = o ? o->asText() : nullptr;
    const rt::Clip* pic = tl_.clip("called");
    const rt::Look* look = pic ? pic->def().lookAt(id) : nullptr;
    if (!line || !look) return;
    // One line: a caption broken over two ("screw-\ndriver") is joined again.
    std::string name = look->caption;
    // A hyphen before the break stays and nothing is put in; otherwise a space takes its place, so
    // "brass\nkey" becomes "brass key". The test at > 0 keeps a leading break from reading before
    // the string.
    for (size_t at; (at = name.find('\n')) != std::string::npos;)
        name.replace(at, 1, at > 0 && name[at - 1] == '-' ? "" : " ");
    line->text = name;
    line->visible = true;
    line->alpha = 1;
    // Faded frame by frame rather than by a tween, so that nothing waits for the line to go.
    rt::Runtime& rt = tl_.runtime();
    const double shown = rt.nowMs();
    std::weak_ptr<rt::DisplayObject> weak = line->shared_from_this();
    line->off(rt::EventType::EnterFrame, "takenFun");  // a line still fading starts over
    line->on(rt::EventType::EnterFrame, "takenFun", [weak, shown, &rt](const rt::Event&) {
        auto l = weak.lock();
        if (!l) return;
        const double t = (rt.nowMs() - shown) / kTakenMs;
        // Time runs by the clock, not by frames. At 1000 ms t is 0.5 and alpha still 1, at 1500 ms
        // it is 0.5, at 2000 ms 0.
        l->alpha = static_cast<float>(std::clamp(2 * (1 - t), 0.0, 1.0));
        if (t >= 1) {
            l->visible = false;
            l->off(rt::EventType::EnterFrame, "takenFun");
        }
    });
}

// With the list {9, 4}, md9 goes to nn0 and md4 to nn1. An id without icon or slot is logged and
// skipped, and the others still get the slots of their own index. Repeating the call does no harm.
void Bar::funloop() {
    for (size_t k = 0; k < array.size(); ++k) {
        rt::DisplayObject* ic = icon(array[k]);
        rt::DisplayObject* at = slot(static_cast<int>(k));
        if (!ic || !at) {
            rt::log(rt::LogLevel::Error, "inventory: no " + std::string(ic ? "slot nn" + std::to_string(k)
                                                                             : "icon md" + std::to_string(array[k])));
            continue;
        }
        ic->x = at->x;
        ic->y = at->y;
        if (rt::Clip* c = ic->asClip()) c->gotoAndStop(1);
        ic->visible = true;
        ic->alpha = 1;
    }
}

// The icon is parked by hand because funloop only moves ids still in the list. Erasing one match
// is enough, as each id is held once; for an id not held the list stays as it is.
void Bar::Splicefun(int id) {
    if (auto* ic = icon(id)) {
        ic->x = 1500;
        ic->y = 1500;
    }
    auto it = std::find(array.begin(), array.end(), id);
    if (it != array.end()) array.erase(it);
    funloop();
}

void Bar::arm() {
    if (auto* bar = tl_.ctl("pannals")) {
        bar->buttonMode = true;
        bar->tabEnabled = false;
    }
}

// Sets positions only: unlike funloop it leaves frame, visibility and alpha alone and logs
// nothing.
void Bar::putBackHeld() {
    for (size_t k = 0; k < array.size(); ++k)
        if (rt::DisplayObject* ic = icon(array[k]))
            if (rt::DisplayObject* at = slot(static_cast<int>(k))) {
                ic->x = at->x;
                ic->y = at->y;
            }
}

void Bar::clear() {
    array.clear();
    total = kItemCount;
}

// The bar clip arms its scroll arrows each time it shows its frame 1.
void Bar::registerScripts() {
    tl_.runtime().classes().addScript("InventoryBar", 1, [this](rt::Clip& bar) {
        bar.stop();
        rt::DisplayObject* strip = bar.child("content");
        auto scroll = [this, strip](double by) {
            if (!strip) return;
            // The limit is tested before the move, so from 0 the strip goes to -347, -694, -1041
            // and, as -1041 is still above -1300, to -1388, where it stops. Four moves back reach
            // 0 again.
            if (by < 0 ? !(strip->y > kLastPage) : !(strip->y < 0)) return;
            nav_.DisabledFunc();
            // The target is reckoned from where the strip is now; a scroll begun in mid-move would
            // leave it between pages.
            tl_.runtime().tweens().tween(strip->shared_from_this(), {{rt::Prop::Y, static_cast<float>(strip->y + by)}}, 500,
                                rt::Ease::Default, [this] { nav_.EnabledFunc(); });
        };
        if (auto* up = bar.child("Up_Arr"))
            up->on(rt::EventType::PointerDown, "upFun", [scroll](const rt::Event&) { scroll(-kPage); });
        if (auto* down = bar.child("Down_Arr"))
            down->on(rt::EventType::Click, "downFun", [scroll](const rt::Event&) { scroll(kPage); });
    });
}

}  // namespace inventory
