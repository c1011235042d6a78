#pragma once
// A plain value of the persistent store and of objects' dynamic fields.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using IntList = std::vector<int>;
using Value = std::variant<std::monostate, bool, int, double, std::string, IntList>;

inline bool isNone(const Value& v) { return std::holds_alternative<std::monostate>(v); }

// Number view of a value: ints and doubles read as numbers, everything else as `fallback`.
inline double toNumber(const Value& v, double fallback = 0) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    return fallback;
}

// A whole number within int range, however it is written (5 or 5.0); nothing for any other number.
inline std::optional<int> wholeInt(double d) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (!std::isfinite(d) || std::trunc(d) != d || d < lo || d > hi) return std::nullopt;
    return static_cast<int>(d);
}

// The same of a value: an int, or a double that holds a whole number within int range.
inline std::optional<int> wholeInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return wholeInt(*d);
    return std::nullopt;
}

}  // namespace rt
