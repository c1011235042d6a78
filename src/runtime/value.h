#pragma once
// A plain value of the persistent store and of objects' dynamic fields.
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

}  // namespace rt
