#pragma once
// The item catalogue as the save game checks it: for each item id, the flags that tell it was given
// and the flag that tells it has left the bar for good. A record whose held list disagrees with its
// flags (an item held that was never given, or already used; a used item lying about again) is
// damaged: continuing it would lose items or hold them twice.
#include <string>
#include <vector>

#include "state/fields.h"

namespace inventory {

inline constexpr int kItemCount = 67;  // item ids are 1 to 67, one icon and one picture each

struct CatalogueItem {
    int id;
    std::vector<const char*> given;  // any of them set: the item was given (none: never given)
    const char* gone;                // set: the item has left the bar for good (null: it can come back)
    // The item left by its own use (its drop, or its page yielding the next item), so it was taken
    // before; an item a puzzle takes away may never have been picked up.
    bool byItsUse;
};

const std::vector<CatalogueItem>& itemCatalogue();

// The held list's rule over the whole save record.
state::FieldTable::Judgement judgeHeldItems(rt::Value& held, const state::FieldTable::Record& record);

}  // namespace inventory
