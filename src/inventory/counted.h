#pragma once
// Counted items: several units under one icon whose text shows the count. Only the battery (9) is
// given in the game; 10, 21 and 63 have the same operations on their own counters.
#include "inventory/bar.h"
#include "rooms/navigation.h"
#include "runtime/display_object.h"
#include "state/main_timeline.h"

namespace inventory {

// The counter of a counted item in the world state registry; null for any other item.
double* counterOf(int id);
// The name of that counter in the registry (and in the save game); null for any other item.
const char* counterNameOf(int id);

class Counted {
public:
    Counted(state::MainTimeline& timeline, rooms::Navigation& nav, Bar& bar) : tl_(timeline), nav_(nav), bar_(bar) {}

    // The counted items by id (9, 10, 21, 63): text refresh, count down, count up, count-up flight.
    void countText(int id);
    void countDown(int id);
    void countUp(int id);
    void countUpFlight(int id);

    // A unit of counted item `id` found in a close-up (`thing`, now taken): the first one held brings
    // the icon, a further one only raises the count with a short flight.
    void takeUnit(int id, rt::DisplayObject& thing);
    // After a battery was spent: the icon leaves once none is left or both battery places are filled.
    void RoundTakeFun();

    void RoundtextFun() { countText(9); }
    void RoundCountFun1() { countDown(9); }
    void RoundCountFun2() { countUp(9); }
    void RoundStartFun1() { countUpFlight(9); }
    void SymboltextFun() { countText(10); }
    void SymbolCountFun1() { countDown(10); }
    void SymbolCountFun2() { countUp(10); }
    void SymbolStartFun1() { countUpFlight(10); }
    void SticktextFun() { countText(21); }
    void StickCountFun1() { countDown(21); }
    void StickCountFun2() { countUp(21); }
    void StickStartFun1() { countUpFlight(21); }
    void NailtextFun() { countText(63); }
    void NailCountFun1() { countDown(63); }
    void NailCountFun2() { countUp(63); }
    void NailStartFun1() { countUpFlight(63); }

private:
    state::MainTimeline& tl_;
    rooms::Navigation& nav_;
    Bar& bar_;
};

}  // namespace inventory
