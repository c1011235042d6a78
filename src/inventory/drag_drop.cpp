#include "inventory/drag_drop.h"

#include "inventory/item_rules.h"

namespace inventory {

void DragDrop::registerFields(state::FieldTable& fields) {
    fields.add("coomonboo", coomonboo);
    fields.add("abcdefgh", abcdefgh);
    fields.add("a", a);
    fields.add("i", i);
    fields.add("ans", ans);
    fields.add("valx", valx);
    fields.add("valy", valy);
}

void DragDrop::reset() {
    coomonboo = abcdefgh = false;
    a = i = ans = 0;
    valx = valy = 0;
}

void DragDrop::inventrys() {
    for (int id = 1; id <= bar_.total; ++id) {
        rt::DisplayObject* ic = bar_.icon(id);
        if (!ic) continue;
        ic->on(rt::EventType::PointerDown, "pannalscontentclicks",
               [this, id](const rt::Event& e) { pannalscontentclicks(e, id); });
    }
}

void DragDrop::pannalscontentclicks(const rt::Event& e, int id) {
    tl_.playSound("Button");
    if (coomonboo || !e.currentTarget) return;
    coomonboo = true;
    rt::Runtime& rt = tl_.runtime();
    rt::DisplayObject* pressed = e.currentTarget;
    ans = id;
    rt::Clip* pic = tl_.clip("called");
    if (pic) {
        pic->alpha = 1;
        pic->gotoAndStop(ans);
    }
    valx = rt.pointer().x;
    valy = rt.pointer().y;
    if (int page = panel_.examinePageOf(ans)) {
        // The examine panel opens the page; the icon stays and no drag starts.
        panel_.openPage(page);
        if (pic) {
            pic->x = 900;
            pic->y = 0;
        }
        coomonboo = false;
        return;
    }
    if (double* count = counterOf(ans)) {
        if (*count >= 1) {
            counted_.countDown(ans);
            pressed->visible = *count > 0;
        }
    } else {
        pressed->visible = false;
    }
    rt.hideCursor();
    if (pic) pic->alpha = 1;
    nav_.DisabledFunc();
    if (pic) rt.startDrag(pic->shared_from_this());
    rt.stage().on(rt::EventType::PointerUp, "hitfunscheck", [this](const rt::Event& ev) { hitfunscheck(ev); });
}

void DragDrop::hitfunscheck(const rt::Event&) {
    if (abcdefgh) return;
    nav_.EnabledFunc();
    rt::Runtime& rt = tl_.runtime();
    switch (applyItemRule(tl_, panel_.DragClip, bar_, ans)) {
        case Ending::Spent:
            abcdefgh = true;
            coomonremo();
            rt.setTimeout(100, [this] { abcdefgh = false; }, tl_.rootShared());
            return;
        case Ending::Kept:
            rt.showCursor();
            abcdefgh = true;
            rt.stopDrag();
            if (auto* pic = tl_.ctl("called")) pic->alpha = 0;
            rt.stage().off(rt::EventType::PointerUp, "hitfunscheck");
            rt.setTimeout(300, [this] { abcdefgh = false; }, tl_.rootShared());
            return;
        case Ending::Battery:
            nav_.DisabledFunc();
            rt.showCursor();
            abcdefgh = true;
            allhidefun();
            counted_.RoundTakeFun();
            rt.setTimeout(300, [this] { abcdefgh = false; }, tl_.rootShared());
            return;
        case Ending::None:
            break;
    }
    // No rule took it: the item goes back to its slot. The input lock stays on until the return has
    // ended (showobjects frees it), so no second drag can start while the first one is still flying back.
    if (counterOf(ans)) counted_.countUp(ans);
    nav_.DisabledFunc();
    allhidefun();
    abcdefgh = true;
    rt.setTimeout(100, [this] { abcdefgh = false; }, tl_.rootShared());
}

void DragDrop::coomonremo() {
    tl_.playSound("Button");
    rt::Runtime& rt = tl_.runtime();
    rt.showCursor();
    if (auto* pic = tl_.ctl("called")) {
        pic->x = 1500;
        pic->alpha = 1;
    }
    rt.stopDrag();
    rt.stage().off(rt::EventType::PointerUp, "hitfunscheck");
    coomonboo = false;
    bar_.Splicefun(ans);
}

void DragDrop::allhidefun() {
    rt::Runtime& rt = tl_.runtime();
    rt.showCursor();
    rt::DisplayObject* pic = tl_.ctl("called");
    if (pic) pic->alpha = 0;
    rt.stopDrag();
    nav_.DisabledFunc();
    rt.stage().off(rt::EventType::PointerUp, "hitfunscheck");
    if (pic)
        rt.tween(pic->shared_from_this(), {{rt::Prop::X, static_cast<float>(valx)}, {rt::Prop::Y, static_cast<float>(valy)}},
                 100, rt::Ease::SineIn, [this] { showobjects(); });
    else
        showobjects();
    coomonboo = false;
}

void DragDrop::showobjects() {
    if (auto* pic = tl_.ctl("called")) pic->x = 1500;
    for (int id = 1; id <= bar_.total; ++id)
        if (rt::DisplayObject* ic = bar_.icon(id)) {
            ic->visible = true;
            ic->alpha = 1;
        }
    nav_.EnabledFunc();
}

void DragDrop::disarm() {
    for (int id = 1; id <= bar_.total; ++id)
        if (auto* icon = bar_.icon(id)) {
            icon->buttonMode = false;
            icon->off(rt::EventType::PointerDown, "pannalscontentclicks");
        }
    tl_.runtime().stage().off(rt::EventType::PointerUp, "hitfunscheck");
}

bool DragDrop::dragging() const { return tl_.runtime().stage().has(rt::EventType::PointerUp, "hitfunscheck"); }

// The held list keeps the item throughout a drag; a counted item gets back the unit its press took.
void DragDrop::saveAsGoneBack(rt::Store& store) const {
    if (!dragging()) return;
    if (double* count = counterOf(ans)) store.set(counterNameOf(ans), *count + 1);
}

}  // namespace inventory
