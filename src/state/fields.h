#pragma once
// The shell's fields by name: one table that each subsystem fills with its own fields, read by the
// save game (the saved ones), the driver (`expect field`, `set field`) and the state dump.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/value.h"

namespace state {

class FieldTable {
public:
    enum class Saved { No, Yes };
    struct Field {
        std::string name;
        Saved saved;
        std::function<rt::Value()> get;
        std::function<bool(const rt::Value&)> set;  // false (field unchanged) for a value of the wrong type
    };

    // A field of type bool, int, double, std::string or std::vector<int>, read and written in place.
    template <typename T>
    void add(const char* name, T& field, Saved saved = Saved::No) {
        fields_.push_back({name, saved, [&field] { return wrap(field); },
                           [&field](const rt::Value& v) { return assign(field, v); }});
    }

    const std::vector<Field>& all() const { return fields_; }
    // The field of that name; null when there is none.
    const Field* find(std::string_view name) const;

private:
    static rt::Value wrap(bool b) { return b; }
    static rt::Value wrap(int n) { return n; }
    static rt::Value wrap(double d) { return d; }
    static rt::Value wrap(const std::string& s) { return s; }
    static rt::Value wrap(const std::vector<int>& l) { return rt::IntList(l.begin(), l.end()); }

    template <typename T>
    static bool assign(T& field, const rt::Value& v) {
        if constexpr (std::is_same_v<T, bool>) {
            if (auto* b = std::get_if<bool>(&v)) return field = *b, true;
            return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto* s = std::get_if<std::string>(&v)) return field = *s, true;
            return false;
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            if (auto* l = std::get_if<rt::IntList>(&v)) return field.assign(l->begin(), l->end()), true;
            return false;
        } else {
            static_assert(std::is_same_v<T, int> || std::is_same_v<T, double>);
            if (auto* i = std::get_if<int>(&v)) return field = static_cast<T>(*i), true;
            if (auto* d = std::get_if<double>(&v)) {
                if constexpr (std::is_same_v<T, int>) return false;  // no fraction into an int
                else return field = *d, true;
            }
            return false;
        }
    }

    std::vector<Field> fields_;
};

}  // namespace state
