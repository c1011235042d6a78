// The save record as it lies on the device: the store reads the file, the save game checks it and
// applies it to the world state. Whatever the bytes, nothing crashes, continue is offered exactly
// when the record applies, an applied record keeps the save game's checks, and the store writes
// back what it read.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/temp_folder.h"
#include "runtime/log.h"
#include "runtime/store.h"
#include "state/my_var.h"
#include "state/save_record.h"

namespace {

// The game, launched once, for its own table of saved fields and its save game.
struct Session {
    TempFolder folder{"escape-fuzz-save"};
    std::unique_ptr<Game> game;
    Session() {
        rt::setLogSink(nullptr);
        GameOptions o;
        o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
        o.saveDir = folder.path();
        game = std::make_unique<Game>(o);
        game->launch();
        game->finishLoading();
    }
};

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    std::filesystem::remove(session.folder.path() / "9qe.json.damaged");
    std::ofstream(session.folder.path() / "9qe.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    state::MyVar::closeStore();
    state::MyVar::initialise();
    Ads& shell = session.game->shell();
    const state::FieldTable& fields = shell.fields();

    rt::Store& store = state::MyVar::so();
    check(store.size() <= rt::Store::kMaxBytes || store.data().empty());
    const bool offered = state::readSaveRecord(store, fields, true).verdict == state::Reading::Verdict::Continue;
    check(shell.saveGame().loadFun() == offered);
    if (offered) {
        std::set<int> seen;
        for (int id : shell.bar().array) check(id >= 1 && id <= inventory::kItemCount && seen.insert(id).second);
        const GameClock& clock = shell.clock();
        check(clock.timerunss >= 0 && clock.timerunss <= GameClock::kMaxPlayedSeconds &&
              clock.score == GameClock::kPointsPerSecond * clock.timerunss);
        check(shell.ads().timeCnt >= 0 && shell.ads().timeCnt <= services::AdService::kPeriod);
        check(state::MyVar::lastFrame >= 4 && state::MyVar::lastFrame <= 11);
        for (const auto& [key, value] : store.data()) check(state::knownKey(key, fields));
    }
    // What the store holds, it writes and reads back unchanged.
    std::map<std::string, rt::Value> again;
    std::string why;
    check(rt::Store::parse(rt::Store::serialize(store.data()), again, why) && again == store.data());
    return 0;
}
