/*
 * Turns a press on a bar icon into a drag of the picture "called", and the release into one of the
 * endings applyItemRule returns. The press stores the item id and the pointer position in ans,
 * valx and valy, which the release and the flight back read again. The stage's pointer-up listener
 * is added as the drag starts, and dragging() treats its presence as the drag state. coomonboo
 * turns away further presses, while abcdefgh ignores releases for 100 or 300 ms after one was
 * handled.
 */
#include "inventory/drag_drop.h"

#include <cctype>
#include <iterator>
#include <string>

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

// Touches only the values and guards listed here: listeners stay as they are, and misses_ runs on,
// so the answer lines continue in turn.
void DragDrop::reset() {
    coomonboo = abcdefgh = false;
    a = i = ans = 0;
    valx = valy = 0;
}

void DragDrop::inventrys() {
    for (int id = 1; id <= bar_.total; ++id) {
        rt::DisplayObject* ic = bar_.icon(id);
        if (!ic) continue;
        // The id is captured by value, so each icon's handler keeps its own number after the loop
        // has moved on.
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
        // The item id doubles as the frame number of the picture.
        pic->gotoAndStop(ans);
    }
    valx = rt.input().pointer().x;
    valy = rt.input().pointer().y;
    // Page 0 means the item has no page to open now, so the press becomes a drag.
    if (int page = panel_.examinePageOf(ans)) {
        // The examine panel opens the page; the icon stays and no drag starts.
        panel_.openPage(page);
        if (pic) {
            pic->x = 900;
            pic->y = 0;
        }
        // No pointer-up listener was added on this path, so the guard has to be released here or
        // later presses would be ignored.
        coomonboo = false;
        return;
    }
    if (double* count = counterOf(ans)) {
        if (*count >= 1) {
            counted_.countDown(ans);
            // The count is read again after countDown: from 2 it falls to 1 and the icon stays,
            // from 1 it falls to 0 and the icon hides.
            pressed->visible = *count > 0;
        }
    } else {
        pressed->visible = false;
    }
    rt.input().hideCursor();
    if (pic) pic->alpha = 1;
    nav_.DisabledFunc();
    if (pic) rt.input().startDrag(pic->shared_from_this());
    // Listens on the stage, not on the icon, because the release can come anywhere.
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
            rt.timers().setTimeout(100, [this] { abcdefgh = false; }, tl_.rootShared());
            return;
        case Ending::Kept:
            rt.input().showCursor();
            abcdefgh = true;
            rt.input().stopDrag();
            if (auto* pic = tl_.ctl("called")) pic->alpha = 0;
            rt.stage().off(rt::EventType::PointerUp, "hitfunscheck");
            rt.timers().setTimeout(300, [this] { abcdefgh = false; }, tl_.rootShared());
            return;
        case Ending::Battery:
            nav_.DisabledFunc();
            rt.input().showCursor();
            abcdefgh = true;
            allhidefun();
            counted_.RoundTakeFun();
            rt.timers().setTimeout(300, [this] { abcdefgh = false; }, tl_.rootShared());
            return;
        case Ending::None:
            break;
    }
    // No rule took it: the item goes back to its slot. The input lock stays on until the return has
    // ended (showobjects frees it), so no second drag can start while the first one is still flying back.
    answerReturn(rt.input().pointer());
    // Gives back the unit the press took; an item without a counter has nothing to restore.
    if (counterOf(ans)) counted_.countUp(ans);
    nav_.DisabledFunc();
    allhidefun();
    abcdefgh = true;
    rt.timers().setTimeout(100, [this] { abcdefgh = false; }, tl_.rootShared());
}

void DragDrop::answerReturn(const rt::Point& releasedAt) {
    // A press and release about where it was pressed is a tap on the item, not a drop.
    constexpr double kTapSlop = 8;
    const double dx = releasedAt.x - valx, dy = releasedAt.y - valy;
    // Compares squared lengths, which needs no root: a move of 5 by 6 gives 61, within 64, and is
    // a tap; 6 by 6 gives 72 and is a drop.
    if (dx * dx + dy * dy <= kTapSlop * kTapSlop) {
        rt::DisplayObject* icon = bar_.icon(ans);
        std::string name = icon && icon->look ? icon->look->caption : std::string();
        // An item without a caption gets no answer, and the next line needs a first character to
        // change.
        if (name.empty()) return;
        // The cast to unsigned char matters because toupper is undefined for negative char values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        nav_.answer().say(name + ": drag it onto the place where it helps.");
        return;
    }
    static const char* const kLines[] = {"That does not fit here.", "Nothing happens.", "That does not help here.",
                                         "No use there."};
    // Four lines in rotation: the fifth miss gives the first line again. Taps return earlier and
    // do not advance the count.
    nav_.answer().say(kLines[misses_++ % std::size(kLines)]);
}

void DragDrop::coomonremo() {
    tl_.playSound("Button");
    rt::Runtime& rt = tl_.runtime();
    rt.input().showCursor();
    if (auto* pic = tl_.ctl("called")) {
        pic->x = 1500;
        pic->alpha = 1;
    }
    rt.input().stopDrag();
    rt.stage().off(rt::EventType::PointerUp, "hitfunscheck");
    coomonboo = false;
    bar_.Splicefun(ans);
}

// The drag is stopped before the tween starts, so the pointer and the tween do not both move the
// picture. showobjects follows when the flight ends, or at once without a picture, so navigation
// is enabled again either way.
void DragDrop::allhidefun() {
    rt::Runtime& rt = tl_.runtime();
    rt.input().showCursor();
    rt::DisplayObject* pic = tl_.ctl("called");
    if (pic) pic->alpha = 0;
    rt.input().stopDrag();
    nav_.DisabledFunc();
    rt.stage().off(rt::EventType::PointerUp, "hitfunscheck");
    if (pic)
        rt.tweens().tween(pic->shared_from_this(), {{rt::Prop::X, static_cast<float>(valx)}, {rt::Prop::Y, static_cast<float>(valy)}},
                 100, rt::Ease::SineIn, [this] { showobjects(); });
    else
        showobjects();
    coomonboo = false;
}

void DragDrop::showobjects() {
    if (auto* pic = tl_.ctl("called")) pic->x = 1500;
    for (int id = 1; id <= bar_.total; ++id)
        if (rt::DisplayObject* ic = bar_.icon(id)) {
            // Restores every icon, not just the one of ans, so it needs no record of which was
            // hidden.
            ic->visible = true;
            ic->alpha = 1;
        }
    nav_.EnabledFunc();
}

void DragDrop::disarm() {
    for (int id = 1; id <= bar_.total; ++id)
        if (auto* icon = bar_.icon(id)) {
            icon->buttonMode = false;
            // Event type and name must match those used in inventrys, since the listener is found
            // by them.
            icon->off(rt::EventType::PointerDown, "pannalscontentclicks");
        }
    tl_.runtime().stage().off(rt::EventType::PointerUp, "hitfunscheck");
}

bool DragDrop::dragging() const { return tl_.runtime().stage().has(rt::EventType::PointerUp, "hitfunscheck"); }

// The held list keeps the item throughout a drag; a counted item gets back the unit its press took.
void DragDrop::saveAsGoneBack(rt::Store& store) const {
    if (!dragging()) return;
    // Writes to the store only and leaves the live count alone: 3 before the press, 2 during the
    // drag, 3 saved.
    if (double* count = counterOf(ans)) store.set(counterNameOf(ans), *count + 1);
}

}  // namespace inventory
