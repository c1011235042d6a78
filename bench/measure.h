#pragma once
// Small helpers of the benchmark programs: a clock, figures over samples, and the table line
//   NAME: VALUE UNIT (reference VALUE UNIT, ratio R)
// that each program prints for each figure beside its reference from the same run.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

inline void line(const std::string& name, double value, const std::string& unit, double reference,
                 const std::string& refUnit = "") {
    const std::string ru = refUnit.empty() ? unit : refUnit;
    std::printf("%s: %.4g %s (reference %.4g %s, ratio %.3g)\n", name.c_str(), value, unit.c_str(), reference,
                ru.c_str(), reference != 0 ? value / reference : 0.0);
    std::fflush(stdout);
}

}  // namespace bench
