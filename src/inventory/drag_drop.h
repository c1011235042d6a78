#pragma once
// Dragging an item from the bar onto the scene: the press on an icon, the release handed to the
// item-use rules, and the endings (spent, kept, battery, back to its slot).
#include "inventory/bar.h"
#include "inventory/counted.h"
#include "inventory/panel.h"
#include "rooms/navigation.h"
#include "runtime/store.h"
#include "state/fields.h"
#include "state/main_timeline.h"

namespace inventory {

class DragDrop {
public:
    DragDrop(state::MainTimeline& timeline, rooms::Navigation& nav, Bar& bar, Counted& counted, Panel& panel)
        : tl_(timeline), nav_(nav), bar_(bar), counted_(counted), panel_(panel) {}

    bool coomonboo = false;  // press guard: a press or drag is being handled
    bool abcdefgh = false;   // drop guard: a release was just handled
    int a = 0, i = 0;
    int ans = 0;              // the pressed item's id, which the item-use rules are tested with
    double valx = 0, valy = 0;  // the press point, where a returned item flies back to

    void registerFields(state::FieldTable& fields);
    // Back to start-up values.
    void reset();

    // Every icon's press (the icon set-up).
    void inventrys();
    // The press on the icon of item `id`.
    void pannalscontentclicks(const rt::Event& e, int id);
    void hitfunscheck(const rt::Event& e);
    // The spent ending.
    void coomonremo();
    // The return of the picture and icon of a kept or returned item.
    void allhidefun();
    void showobjects();
    // No icon reacts and no drag goes on any more (the end of play).
    void disarm();

    bool dragging() const;
    // A drag still under way is saved as if the item had gone back.
    void saveAsGoneBack(rt::Store& store) const;

private:
    // What the answer line says as an item goes back: its name after a tap where it lies, a short
    // line of a few in turn after a drop that did nothing.
    void answerReturn(const rt::Point& releasedAt);
    int misses_ = 0;  // drops that did nothing, which picks the next line
    state::MainTimeline& tl_;
    rooms::Navigation& nav_;
    Bar& bar_;
    Counted& counted_;
    Panel& panel_;
};

}  // namespace inventory
