// One save of a rich game (every registry member, the shell's fields and a long held list, written and
// flushed with the durable replace) and one load (read from the device and checked).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/store.h"
#include "state/my_var.h"
#include "state/save_record.h"

namespace {

std::filesystem::path folder() {
    auto dir = std::filesystem::temp_directory_path() / ("escape-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void fill(rt::Store& store) {
    int k = 0;
    for (const auto& m : MyVar::members()) {
        if (!m.saved()) continue;
        if (m.kind == MyVar::Kind::Bool) store.set(m.name, (++k % 2) == 0);
        else store.set(m.name, m.kind == MyVar::Kind::Int ? rt::Value(k % 8 + 4) : rt::Value(1.0));
    }
    store.set("lastFrame", 6);
    store.set("timeCnt", 212.0);
    store.set("gameStatus", false);
    rt::IntList held;
    for (int id = 1; id <= 30; ++id) held.push_back(id);
    store.set("array", held);
    store.set("timerunss", 1234);
    store.set("score", 7 * 1234);
    store.set(savegame::kVersionKey, savegame::kFormatVersion);
}

void BM_SaveWriteAndFlush(benchmark::State& state) {
    auto dir = folder();
    rt::Store store(dir, "9qe");
    for (auto _ : state) {
        fill(store);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWriteAndFlush)->Unit(benchmark::kMillisecond);

void BM_LoadAndCheck(benchmark::State& state) {
    auto dir = folder();
    {
        rt::Store store(dir, "9qe");
        fill(store);
        store.flush();
    }
    for (auto _ : state) {
        rt::Store store(dir, "9qe");
        auto rec = savegame::readSaveRecord(store, true);
        benchmark::DoNotOptimize(rec);
        if (!rec) state.SkipWithError("record not accepted");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadAndCheck)->Unit(benchmark::kMillisecond);

}  // namespace
