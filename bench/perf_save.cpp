// A save of a rich game written and flushed by the store (durable replace) beside a bare write, fsync,
// rename and folder fsync of the same bytes; medians of many.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "measure.h"
#include "runtime/store.h"
#include "sample_save.h"
#include "state/my_var.h"
#include "state/save_record.h"

namespace {

bool bareWrite(const std::filesystem::path& dir, const std::string& bytes) {
    auto tmp = dir / "bare.json.tmp", file = dir / "bare.json";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
    int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ok = ok && d >= 0 && ::fsync(d) == 0;
    if (d >= 0) ::close(d);
    return ok;
}

}  // namespace

int main() {
    auto dir = std::filesystem::temp_directory_path() / ("escape-perf-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    rt::Store store(dir, "9qe");
    fillSampleSave(store);
    const std::string bytes = rt::Store::serialize(store.data());
    std::vector<double> ours, bare;
    for (int i = 0; i < 200; ++i) {
        fillSampleSave(store);
        double t0 = bench::nowMs();
        store.flush();  // the record's text made, written, synced, renamed, the folder synced
        ours.push_back(bench::nowMs() - t0);
        t0 = bench::nowMs();
        bareWrite(dir, bytes);
        bare.push_back(bench::nowMs() - t0);
    }
    std::filesystem::remove_all(dir);
    bench::line("save.write_and_flush", bench::median(ours), "ms", bench::median(bare), "ms bare write+fsync+rename");
    return 0;
}
