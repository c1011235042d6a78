// One save of a rich game (every registry member, the shell's fields and a long held list, written and
// flushed with the durable replace) and one load (read from the device and checked). Then the title
// screen with a hostile save file of 100 MB on the device, beside a real save: the title's own work on
// the store (opened, sized, checked), and a whole launch from the splash to the title.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/driver.h"
#include "app/game.h"
#include "runtime/log.h"

#include "runtime/store.h"
#include "sample_save.h"
#include "state/my_var.h"
#include "state/save_record.h"

namespace {

std::filesystem::path folder() {
    auto dir = std::filesystem::temp_directory_path() / ("escape-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_SaveWriteAndFlush(benchmark::State& state) {
    auto dir = folder();
    rt::Store store(dir, "9qe");
    for (auto _ : state) {
        fillSampleSave(store);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWriteAndFlush)->Unit(benchmark::kMillisecond);

// The game's own table of saved fields, from a game launched once.
const state::FieldTable& gameFields() {
    static Game game = [] {
        GameOptions options;
        options.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
        options.saveDir = folder();
        return Game(options);
    }();
    static bool launched = (game.launch(), true);
    (void)launched;
    return game.shell().fields();
}

void BM_LoadAndCheck(benchmark::State& state) {
    const state::FieldTable& fields = gameFields();
    auto dir = folder();
    {
        rt::Store store(dir, "9qe");
        fillSampleSave(store);
        store.flush();
    }
    for (auto _ : state) {
        rt::Store store(dir, "9qe");
        auto rec = state::readSaveRecord(store, fields, true);
        benchmark::DoNotOptimize(rec);
        if (rec.verdict != state::Reading::Verdict::Continue) state.SkipWithError("record not accepted");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadAndCheck)->Unit(benchmark::kMillisecond);

// A save file of `bytes` in a folder of its own: a real save when 0, else a record of that size that
// no real save reaches (a string of junk under a key of nothing the game keeps).
std::filesystem::path saveOfSize(size_t bytes) {
    auto dir = folder();
    if (bytes == 0) {
        rt::Store store(dir, "9qe");
        fillSampleSave(store);
        store.flush();
    } else {
        const std::string head = R"({"store":1,"data":{"lastFrame":5,"junk":")", tail = "\"}}";
        std::ofstream(dir / "9qe.json", std::ios::binary) << head << std::string(bytes - head.size() - tail.size(), 'x')
                                                          << tail;
    }
    return dir;
}

// Counts the log lines while it lives.
struct LogCount {
    int lines = 0;
    LogCount() {
        rt::setLogSink([this](rt::LogLevel level, const std::string&) { lines += level >= rt::LogLevel::Warn; });
    }
    ~LogCount() { rt::setLogSink(nullptr); }
};

// What the title does with the save: opens the store, sizes it and checks the record to offer continue.
void BM_TitleChecksTheSave(benchmark::State& state) {
    const state::FieldTable& fields = gameFields();
    const auto dir = saveOfSize(static_cast<size_t>(state.range(0)));
    LogCount log;
    bool offered = false;
    for (auto _ : state) {
        rt::Store store(dir, "9qe");
        offered = store.size() != 0 &&
                  state::readSaveRecord(store, fields).verdict == state::Reading::Verdict::Continue;
        benchmark::DoNotOptimize(offered);
    }
    state.counters["log_lines"] = benchmark::Counter(log.lines, benchmark::Counter::kAvgIterations);
    state.counters["continue"] = offered;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TitleChecksTheSave)->Arg(0)->Arg(100'000'000)->Unit(benchmark::kMillisecond);

// A launch from the splash (17 s of game time, headless) to the title, whose continue button shows
// whether a game is offered. The art is loaded once, outside the timing.
void BM_LaunchToTitle(benchmark::State& state) {
    const auto dir = saveOfSize(static_cast<size_t>(state.range(0)));
    GameOptions options;
    options.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    options.saveDir = dir;
    Game game(options);
    Driver driver(game, ESCAPE_FONT_FILE);
    LogCount log;
    bool offered = false;
    for (auto _ : state) {
        game.launch();
        game.runtime().advance(17000);
        offered = driver.runLine("expect loadbtn.frame 2").empty();
        // The title moves a file it refuses aside: it is put back for the next launch.
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::rename(dir / "9qe.json.damaged", dir / "9qe.json", ec);
        state.ResumeTiming();
    }
    state.counters["log_lines"] = benchmark::Counter(log.lines, benchmark::Counter::kAvgIterations);
    state.counters["continue"] = offered;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToTitle)->Arg(0)->Arg(100'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
