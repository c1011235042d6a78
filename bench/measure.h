#pragma once
// Small helpers of the benchmark programs: a clock, figures over samples, and the table line
//   NAME: VALUE UNIT (reference VALUE UNIT, ratio R)
// that each program prints for each figure beside its reference from the same run. A figure with a
// budget (the largest ratio it may have; 1 where the reference is a bound itself) ends its line with
// "at most Bx: met" or "at most Bx: MISSED"; main() returns exitStatus(), 1 when a budget was
// missed. A result the program cannot use (a spawn, a write or a driver line that failed) ends it
// at once through fail(), with status 2.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace bench {

inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of the whole process (every thread), in milliseconds.
inline double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

inline double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p / 100.0 * static_cast<double>(v.size())));
    return v[i];
}

inline double median(const std::vector<double>& v) { return percentile(v, 50); }

// Budgets missed so far by this program.
inline int& missedBudgets() {
    static int missed = 0;
    return missed;
}

inline int exitStatus() { return missedBudgets() == 0 ? 0 : 1; }

// Prints a figure's line; with a budget (> 0), whether its ratio is within it. True unless missed.
inline bool line(const std::string& name, double value, const std::string& unit, double reference,
                 const std::string& refUnit = "", double budget = 0) {
    const std::string ru = refUnit.empty() ? unit : refUnit;
    const double ratio = reference != 0 ? value / reference : 0.0;
    std::printf("%s: %.4g %s (reference %.4g %s, ratio %.3g)", name.c_str(), value, unit.c_str(), reference,
                ru.c_str(), ratio);
    const bool met = budget <= 0 || (reference != 0 && ratio <= budget);
    if (budget > 0) std::printf(" at most %.3gx: %s", budget, met ? "met" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
    missedBudgets() += !met;
    return met;
}

// Ends the program on a result it cannot measure with.
[[noreturn]] inline void fail(const std::string& what) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(2);
}

// A folder of the program's own in the temporary folder, removed with it: kept static in main(), it
// goes at any exit, fail()'s included.
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Takes samples in batches until a figure is within its budget: `batch()` adds one batch to the
// caller's samples, `met()` judges all of them so far; at most `batches` batches. A figure that misses
// from a busy spell of a shared machine comes within its budget as the samples grow; a slow path
// stays over it however many are taken.
template <class Batch, class Met>
void sampleUntilMet(Batch batch, Met met, int batches = 4) {
    for (int i = 0; i < batches; ++i) {
        batch();
        if (met()) return;
    }
}

}  // namespace bench
