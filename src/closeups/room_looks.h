#pragma once
// Room look clips: the scripted clips on hotspots' frame 1 that show in the room what was done in
// the close-up (a box opened, an item taken). They read the flags each time they are shown.
#include <vector>

#include "runtime/runtime.h"

namespace closeups {

struct ItemChild {
    const char* child;
    const char* taken;
};

// Two looks: frame 2 once the trigger flag is set; there, each item child hides once taken. A look
// with item children has a third, emptied look: frame 3 once every one of them has been taken.
struct TwoLook {
    const char* cls;
    const char* trigger;
    std::vector<ItemChild> items;
};
const std::vector<TwoLook>& twoLooks();

// Item looks: frame 1 hides its item child once taken; one with an emptied look shows frame 2
// instead. The hotspot that is its own look has none: its frame 2 is the close-up.
struct ItemLook {
    const char* cls;
    ItemChild item;
    bool emptiedLook;
};
const std::vector<ItemLook>& itemLooks();

void registerRoomLooks(rt::Runtime& rt);

}  // namespace closeups
