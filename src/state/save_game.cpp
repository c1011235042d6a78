#include "state/save_game.h"

#include <string>

#include "state/my_var.h"
#include "state/save_record.h"

namespace state {

void SaveGame::saveFun() {
    if (!play_.once) return;
    rt::Store& so = MyVar::so();
    for (const auto& m : MyVar::members())
        if (m.saved()) so.set(m.name, MyVar::get(m));
    // HitClip marks an open close-up; saved within the 10 ms of an opening it would outlive it.
    if (MyVar::TopCount == 0) so.set("HitClip", false);
    for (const auto& f : fields_.all())
        if (f.saved == FieldTable::Saved::Yes) so.set(f.name, f.get());
    for (const auto& amend : amends_) amend(so);
    so.set(kVersionKey, kFormatVersion);
    so.flush();
}

bool SaveGame::loadFun() {
    // The title screen read the same record to offer continue and has logged what it dropped.
    auto reading = readSaveRecord(MyVar::so(), fields_, true);
    if (reading.verdict != Reading::Verdict::Continue) return false;
    for (const auto& [name, value] : reading.record) {
        if (const MyVar::Member* m = MyVar::find(name)) MyVar::set(*m, value);
        else if (const auto* f = fields_.find(name)) f->set(value);
    }
    // Keys of nothing the game keeps would otherwise be written again at every later save.
    rt::Store& so = MyVar::so();
    std::vector<std::string> unknown;
    for (const auto& [key, value] : so.data())
        if (!knownKey(key, fields_)) unknown.push_back(key);
    for (const auto& key : unknown) so.erase(key);
    return true;
}

Reading::Verdict SaveGame::offer() {
    rt::Store& so = MyVar::so();
    auto reading = readSaveRecord(so, fields_);
    if (reading.verdict == Reading::Verdict::Refused && !so.readOnly()) so.setAside();
    return reading.verdict;
}

bool SaveGame::writable() const { return !MyVar::so().readOnly(); }

bool SaveGame::lasts() const { return MyVar::storeLasts(); }

}  // namespace state
