// A save of a rich game written and flushed by the store (durable replace) beside the same bytes dumped
// by the same JSON library from a document of the record, written to a new file, synced, renamed over
// the old one and the folder synced; the two in turn, medians of many. Every write is checked. The
// folder is in the temporary folder ($TMPDIR): where that is a RAM disk, set TMPDIR to a folder on
// the device, or the syncs cost nothing.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "measure.h"
#include "runtime/store.h"
#include "sample_save.h"

namespace {

constexpr int kSavesPerBatch = 100;
constexpr double kBudget = 1.2;

bool bareWrite(const std::filesystem::path& dir, const nlohmann::json& doc) {
    const std::string bytes = doc.dump(1);
    auto tmp = dir / "bare.json.tmp", file = dir / "bare.json";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
    int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && d >= 0 && ::fsync(d) == 0;
    if (d >= 0) ::close(d);
    return ok;
}

}  // namespace

int main() {
    static const bench::ScratchFolder scratch("escape-perf-save");
    const std::filesystem::path& dir = scratch.path;
    rt::Store store(dir, "9qe");
    fillSampleSave(store);
    const std::string bytes = rt::Store::serialize(store.data());
    const nlohmann::json doc = nlohmann::json::parse(bytes);
    if (doc.dump(1) != bytes) bench::fail("perf_save: the JSON library does not dump the store's bytes");
    std::vector<double> ours, bare;
    bench::sampleUntilMet(
        [&] {
            for (int i = 0; i < kSavesPerBatch; ++i) {
                fillSampleSave(store);
                double t0 = bench::nowMs();
                const bool saved = store.flush();
                ours.push_back(bench::nowMs() - t0);
                t0 = bench::nowMs();
                const bool written = bareWrite(dir, doc);
                bare.push_back(bench::nowMs() - t0);
                if (!saved || !written) bench::fail(std::string("perf_save: ") + (saved ? "the bare write" : "the save") + " failed");
            }
        },
        [&] { return bench::median(ours) <= kBudget * bench::median(bare); });
    bench::line("save.write_and_flush", bench::median(ours), "ms", bench::median(bare), "ms JSON dump+write+fsync+rename", kBudget);
    return bench::exitStatus();
}
