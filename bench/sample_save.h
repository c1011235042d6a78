#pragma once
// A save record of a game well under way, as the save benchmarks write and read it: every member of
// the registry, the shell's fields and thirty items held, which its flags say were given and not
// used yet.
#include "inventory/item_catalogue.h"
#include "runtime/store.h"
#include "state/my_var.h"
#include "state/save_record.h"

inline void fillSampleSave(rt::Store& store) {
    int k = 0;
    for (const auto& m : state::MyVar::members()) {
        if (!m.saved()) continue;
        if (m.kind == state::MyVar::Kind::Bool) store.set(m.name, (++k % 2) == 0);
        else store.set(m.name, m.kind == state::MyVar::Kind::Int ? rt::Value(k % 8 + 4) : rt::Value(1.0));
    }
    store.set("lastFrame", 6);
    store.set("timeCnt", 212.0);
    store.set("gameStatus", false);
    // Nothing used yet; the first thirty items that can be given are held.
    for (const auto& item : inventory::itemCatalogue())
        if (item.gone) store.set(item.gone, false);
    rt::IntList held;
    for (const auto& item : inventory::itemCatalogue()) {
        if (item.given.empty() || held.size() == 30) continue;
        held.push_back(item.id);
        store.set(item.given.front(), true);
    }
    store.set("array", held);
    store.set("timerunss", 1234);
    store.set("score", 7 * 1234);
    store.set(state::kVersionKey, state::kFormatVersion);
}
