// The one-slot save game: every saved member of the registry and five shell fields, each under its
// own name with its own type, plus the format version. Loading applies a checked copy only.
#include "inventory/counted.h"
#include "runtime/log.h"
#include "shell/ads.h"
#include "state/my_var.h"
#include "state/save_record.h"

void Ads::saveFun() {
    if (!once) return;
    rt::Store& so = MyVar::so();
    for (const auto& m : MyVar::members())
        if (m.saved()) so.set(m.name, MyVar::get(m));
    // HitClip marks an open close-up; saved within the 10 ms of an opening it would outlive it.
    if (MyVar::TopCount == 0) so.set("HitClip", false);
    // A drag still under way is saved as if the item had gone back: a counted item gets back the
    // unit its press took (the held list keeps the item throughout a drag).
    if (rt_.stage().has(rt::EventType::PointerUp, "hitfunscheck"))
        if (double* count = inventory::counterOf(ans)) so.set(inventory::counterNameOf(ans), *count + 1);
    so.set("timeCnt", timeCnt);
    so.set("gameStatus", gameStatus);
    so.set("array", rt::IntList(array.begin(), array.end()));
    so.set("timerunss", timerunss);
    so.set("score", score);
    so.set(savegame::kVersionKey, savegame::kFormatVersion);
    so.flush();
}

void Ads::loadFun() {
    // The title screen read the same record to offer continue and has logged what it dropped.
    auto rec = savegame::readSaveRecord(MyVar::so(), true);
    if (!rec) return;
    for (const auto& [member, value] : rec->members) MyVar::set(*member, value);
    timeCnt = rec->timeCnt;
    gameStatus = rec->gameStatus;
    array = rec->array;
    timerunss = rec->timerunss;
    score = rec->score;
    once = false;
}
