#pragma once
// The inventory bar: the held list, giving an item with its fly-in, taking one away, keeping the held
// icons packed in their slots, the scroll arrows, and putting the held icons back when play starts.
#include <vector>

#include "inventory/item_catalogue.h"
#include "rooms/navigation.h"
#include "state/fields.h"
#include "state/main_timeline.h"

namespace inventory {

class Bar {
public:
    // The line naming an item as it is taken shows this long, the last half fading.
    static constexpr double kTakenMs = 2000;

    Bar(state::MainTimeline& timeline, rooms::Navigation& nav) : tl_(timeline), nav_(nav) {}

    std::vector<int> array;  // held item ids, newest first
    int total = kItemCount;  // number of item ids

    void registerScripts();
    void registerFields(state::FieldTable& fields);

    // Gives item `id`: to the front of the held list, its picture flying from the finger into slot 0.
    // An item already held is not given again (one line in the log).
    void subtakeInv(int id);
    // Takes item `id` away: its icon parked, the list closed up.
    void Splicefun(int id);
    // Every held icon into the slot of its place in the list.
    void funloop();
    // The bar with the hand cursor and out of keyboard focus (the first-entry setup).
    void arm();
    // The held icons back into their slots (the first-entry setup).
    void putBackHeld();
    // Back to a new game's empty bar.
    void clear();

    // Icon md<id> and slot marker nn<k> inside the bar's strip; null when absent.
    rt::DisplayObject* icon(int id) const;
    rt::DisplayObject* slot(int k) const;

private:
    rt::DisplayObject* content() const;
    // The item's name (its picture's caption) in the line beside the bar, fading out.
    void showTaken(int id);
    state::MainTimeline& tl_;
    rooms::Navigation& nav_;
};

}  // namespace inventory
