// Dragging an item from the bar onto the scene: the press on an icon, the release handed to the
// item-use rules, and the three endings (spent, kept, back to its slot).
#include <algorithm>
#include <string>

#include "inventory/counted.h"
#include "inventory/item_rules.h"
#include "shell/ads.h"
#include "state/my_var.h"

using inventory::counterOf;

void Ads::pannalscontentclicks(const rt::Event& e) {
    playSound("Button");
    if (coomonboo || !e.currentTarget) return;
    coomonboo = true;
    rt::DisplayObject* pressed = e.currentTarget;
    anothermov = pressed->shared_from_this();
    ans = std::atoi(pressed->name.c_str() + std::min<size_t>(2, pressed->name.size()));
    rt::Clip* pic = clip("called");
    if (pic) {
        pic->alpha = 1;
        pic->fields["id"] = pressed->intField("id");
        pic->gotoAndStop(ans);
    }
    valx = rt_.pointer().x;
    valy = rt_.pointer().y;
    if (examinePageOf(ans) != 0) {
        // The examine panel opens the page; the icon stays and no drag starts.
        DragClip = true;
        if (pic) {
            pic->x = 900;
            pic->y = 0;
        }
        coomonboo = false;
        return;
    }
    if (double* count = counterOf(ans)) {
        if (*count >= 1) {
            countDown(ans);
            pressed->visible = *count > 0;
        }
    } else {
        pressed->visible = false;
    }
    rt_.hideCursor();
    if (pic) pic->alpha = 1;
    DisabledFunc();
    if (pic) rt_.startDrag(pic->shared_from_this());
    rt_.stage().on(rt::EventType::PointerUp, "hitfunscheck", [this](const rt::Event& ev) { hitfunscheck(ev); });
}

void Ads::hitfunscheck(const rt::Event&) {
    if (abcdefgh) return;
    EnabledFunc();
    switch (inventory::applyItemRule(*this)) {
        case inventory::Ending::Spent:
            abcdefgh = true;
            coomonremo();
            rt_.setTimeout(100, [this] { abcdefgh = false; }, root_);
            return;
        case inventory::Ending::Kept:
            rt_.showCursor();
            abcdefgh = true;
            rt_.stopDrag();
            if (auto* pic = ctl("called")) pic->alpha = 0;
            rt_.stage().off(rt::EventType::PointerUp, "hitfunscheck");
            rt_.setTimeout(300, [this] { abcdefgh = false; }, root_);
            return;
        case inventory::Ending::Battery:
            DisabledFunc();
            rt_.showCursor();
            abcdefgh = true;
            allhidefun();
            RoundTakeFun();
            rt_.setTimeout(300, [this] { abcdefgh = false; }, root_);
            return;
        case inventory::Ending::None:
            break;
    }
    // No rule took it: the item goes back to its slot. The input lock stays on until the return has
    // ended (showobjects frees it), so no second drag can start while the first one is still flying back.
    if (counterOf(ans)) countUp(ans);
    DisabledFunc();
    allhidefun();
    abcdefgh = true;
    rt_.setTimeout(100, [this] { abcdefgh = false; }, root_);
}

void Ads::coomonremo() {
    playSound("Button");
    rt_.showCursor();
    if (auto* pic = ctl("called")) {
        pic->x = 1500;
        pic->alpha = 1;
    }
    rt_.stopDrag();
    rt_.stage().off(rt::EventType::PointerUp, "hitfunscheck");
    coomonboo = false;
    auto it = std::find(array.begin(), array.end(), ans);
    if (it != array.end()) array.erase(it);
    if (auto pressed = anothermov.lock()) pressed->x = -500;
    funloop();
}

void Ads::allhidefun() {
    rt_.showCursor();
    rt::DisplayObject* pic = ctl("called");
    if (pic) pic->alpha = 0;
    rt_.stopDrag();
    DisabledFunc();
    rt_.stage().off(rt::EventType::PointerUp, "hitfunscheck");
    if (pic)
        rt_.tween(pic->shared_from_this(), {{rt::Prop::X, static_cast<float>(valx)}, {rt::Prop::Y, static_cast<float>(valy)}}, 100, rt::Ease::SineIn,
                  [this] { showobjects(); });
    else
        showobjects();
    coomonboo = false;
}

void Ads::showobjects() {
    if (auto* pic = ctl("called")) pic->x = 1500;
    for (int id = 1; id <= total; ++id)
        if (rt::DisplayObject* ic = icon(id)) {
            ic->visible = true;
            ic->alpha = 1;
        }
    EnabledFunc();
}
