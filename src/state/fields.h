#pragma once
// The shell's fields by name: one table that each subsystem fills with its own fields, read by the
// save game (the saved ones, with what a record may hold for each), the driver (`expect field`,
// `set field`) and the state dump.
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/value.h"

namespace state {

// The checks of saved fields, declared before the table, which takes one as a default argument.

// Every saved value of a record once checked, by name: the registry's members and the fields.
using SavedRecord = std::map<std::string, rt::Value, std::less<>>;
// What a rule over the whole record says of one value: `why` is empty when it stands; otherwise
// the rule has put a trusted value in its place, or, with `refuse`, the record cannot be continued.
struct FieldJudgement {
    std::string why;
    bool refuse = false;
};
using FieldRule = std::function<FieldJudgement(rt::Value& value, const SavedRecord& record)>;

// What a saved field takes from a record. A number must lie within [min, max], else the field
// takes `fallback` (none: a new game's zero); a list holds whole numbers within [min, max], each
// at most once, and drops only the elements that do not. `rule`, where the field's meaning ties it
// to other values of the record, then judges it against the whole checked record.
struct FieldCheck {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    rt::Value fallback;
    FieldRule rule;
};

class FieldTable {
public:
    enum class Saved { No, Yes };
    using Record = SavedRecord;
    using Judgement = FieldJudgement;
    using Rule = FieldRule;
    using Check = FieldCheck;

    struct Field {
        std::string name;
        Saved saved;
        std::function<rt::Value()> get;
        std::function<bool(const rt::Value&)> set;  // false (field unchanged) for a value of the wrong type
        Check check;                                // saved fields only
        rt::Value zero;                             // the type's empty value, which tells the type
    };

    // A field of type bool, int, double, std::string or std::vector<int>, read and written in place.
    template <typename T>
    void add(const char* name, T& field, Saved saved = Saved::No, Check check = {}) {
        rt::Value zero = wrap(T{});
        if (rt::isNone(check.fallback)) check.fallback = zero;
        fields_.push_back({name, saved, [&field] { return wrap(field); },
                           [&field](const rt::Value& v) { return assign(field, v); }, std::move(check),
                           std::move(zero)});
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
        } else if constexpr (std::is_same_v<T, int>) {
            if (auto n = rt::wholeInt(v)) return field = *n, true;
            return false;
        } else {
            static_assert(std::is_same_v<T, double>);
            if (auto* i = std::get_if<int>(&v)) return field = *i, true;
            if (auto* d = std::get_if<double>(&v)) return field = *d, true;
            return false;
        }
    }

    std::vector<Field> fields_;
};

}  // namespace state
