// The save record as it lies on the device: the store reads the file, the save game checks it and
// applies it to the world state. Whatever the bytes, nothing crashes, continue is offered exactly
// when the record applies, an applied record keeps the save game's checks, and the store writes
// back what it read.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/temp_folder.h"
#include "runtime/log.h"
#include "runtime/store.h"
#include "state/fields.h"
#include "state/my_var.h"
#include "state/play_state.h"
#include "state/save_game.h"
#include "state/save_record.h"

namespace {

struct Session {
    TempFolder folder{"escape-fuzz-save"};
    Session() {
        rt::setLogSink(nullptr);
        MyVar::setStoreFolder(folder.path());
    }
};

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    std::ofstream(session.folder.path() / "9qe.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    MyVar::closeStore();
    MyVar::initialise();

    // The shell's saved fields, as the shell registers them.
    double timeCnt = 0;
    bool gameStatus = false;
    std::vector<int> array;
    int timerunss = 0, score = 0;
    state::FieldTable fields;
    fields.add("timeCnt", timeCnt, state::FieldTable::Saved::Yes);
    fields.add("gameStatus", gameStatus, state::FieldTable::Saved::Yes);
    fields.add("array", array, state::FieldTable::Saved::Yes);
    fields.add("timerunss", timerunss, state::FieldTable::Saved::Yes);
    fields.add("score", score, state::FieldTable::Saved::Yes);
    state::PlayState play;
    state::SaveGame save(fields, play);

    rt::Store& store = MyVar::so();
    check(store.size() <= rt::Store::kMaxBytes || store.data().empty());
    const bool offered = savegame::readSaveRecord(store).has_value();
    check(save.loadFun() == offered);
    if (offered) {
        std::set<int> seen;
        for (int id : array) check(id >= 1 && id <= 67 && seen.insert(id).second);
        check(timerunss >= 0 && timerunss <= savegame::kMaxPlayedSeconds && score == 7 * timerunss);
        check(timeCnt >= 0 && timeCnt <= savegame::kAdBreakPeriod);
        check(MyVar::lastFrame >= 4 && MyVar::lastFrame <= 11);
        for (const auto& [key, value] : store.data()) check(savegame::knownKey(key));
    }
    // What the store holds, it writes and reads back unchanged.
    std::map<std::string, rt::Value> again;
    std::string why;
    check(rt::Store::parse(rt::Store::serialize(store.data()), again, why) && again == store.data());
    return 0;
}
