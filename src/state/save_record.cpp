#include "state/save_record.h"

#include <cmath>
#include <optional>
#include <set>

#include "runtime/log.h"
#include "state/my_var.h"

namespace state {
namespace {

using Record = FieldTable::Record;
using Field = FieldTable::Field;

// "1 id", "3 ids".
std::string count(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::optional<double> number(const rt::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v))
        if (std::isfinite(*d)) return *d;
    return std::nullopt;
}

std::string shown(double d) {
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    return std::floor(d) == d ? std::to_string(static_cast<long long>(d)) : std::to_string(d);
}

// A new game's value of a member.
rt::Value startValue(const MyVar::Member& m) {
    switch (m.kind) {
        case MyVar::Kind::Bool: return false;
        case MyVar::Kind::Int: return 0;
        case MyVar::Kind::Number: return 0.0;
    }
    return false;
}

// Why a record cannot be continued; nothing when it can.
using Refusal = std::optional<std::string>;

// Reads one record of the store into `record`, step by step.
struct Reader {
    const rt::Store& store;
    const FieldTable& fields;
    bool quiet;
    Record record;

    // The record staged and checked, or why it cannot be continued.
    Refusal read() {
        const std::optional<int> version = formatVersion();
        if (!version) return "format version not understood";
        if (!landsInARoom()) return "no room view to continue on ('lastFrame')";
        if (Refusal why = stage(*version == kFormatVersion)) return why;
        // HitClip marks an open close-up; with none open (TopCount 0) it is false.
        if (rt::toNumber(record["TopCount"]) == 0) record["HitClip"] = false;
        return judge();
    }

    // The record's format version, 1 when it has none; nothing when this game cannot read it.
    std::optional<int> formatVersion() const {
        const rt::Value* v = store.get(kVersionKey);
        if (!v) return 1;
        const std::optional<int> n = rt::wholeInt(*v);
        if (!n || *n < 1 || *n > kFormatVersion) return std::nullopt;
        return n;
    }

    // The room view to land on decides whether the record can be continued at all.
    bool landsInARoom() const {
        const rt::Value* last = store.get("lastFrame");
        const std::optional<int> frame = last ? rt::wholeInt(*last) : std::nullopt;
        return frame && *frame >= 4 && *frame <= 11;
    }

    // Every saved member and field, each checked as its owner declared it. A complete record (of
    // the current version) lacks none of them; an older one's missing values take a new game's.
    Refusal stage(bool complete) {
        size_t missing = 0;
        std::string firstMissing;
        auto take = [&](const std::string& name, const rt::Value* v, auto&& check, const rt::Value& start) {
            if (!v && complete && missing++ == 0) firstMissing = name;
            record[name] = v ? check(*v) : start;
        };
        for (const auto& m : MyVar::members())
            if (m.saved())
                take(m.name, store.get(m.name), [&](const rt::Value& v) { return member(m, v); }, startValue(m));
        for (const auto& f : fields.all())
            if (f.saved == FieldTable::Saved::Yes)
                take(f.name, store.get(f.name), [&](const rt::Value& v) { return field(f, v); }, f.check.fallback);
        if (!missing) return std::nullopt;
        return "the record lacks " + count(missing, "value", "values") + " it always holds (the first: '" +
               firstMissing + "')";
    }

    // Each field's rule over the whole record, in the order the fields were declared.
    Refusal judge() {
        for (const auto& f : fields.all()) {
            if (f.saved != FieldTable::Saved::Yes || !f.check.rule) continue;
            const auto j = f.check.rule(record[f.name], record);
            if (j.why.empty()) continue;
            if (j.refuse) return "'" + f.name + "' " + j.why;
            drop(f.name, j.why);
        }
        return std::nullopt;
    }

    // The store's keys of nothing the game keeps, in one line however many there are.
    void tellUnknownKeys() const {
        size_t unknown = 0;
        std::string first;
        for (const auto& [key, value] : store.data())
            if (!knownKey(key, fields) && unknown++ == 0) first = key;
        if (unknown)
            tell(count(unknown, "key", "keys") + " of nothing the game keeps (the first: '" + first +
                 "'); dropped on continue");
    }

    void tell(const std::string& what) const {
        if (!quiet) rt::log(rt::LogLevel::Warn, "save game: " + what);
    }
    void drop(const std::string& key, const std::string& why) const { tell("'" + key + "' " + why); }

    rt::Value member(const MyVar::Member& m, const rt::Value& v) const {
        switch (m.kind) {
            case MyVar::Kind::Bool:
                if (std::holds_alternative<bool>(v)) return v;
                drop(m.name, "is not true or false; taken as false");
                return false;
            case MyVar::Kind::Int:
                if (auto n = rt::wholeInt(v); n && *n >= 0) return *n;
                drop(m.name, "is not a whole number of at least 0; taken as 0");
                return 0;
            case MyVar::Kind::Number:
                if (auto n = number(v); n && *n >= 0) return *n;
                drop(m.name, "is not a number of at least 0; taken as 0");
                return 0.0;
        }
        return false;
    }

    // A field's value as its check allows, or its fallback.
    rt::Value field(const Field& f, const rt::Value& v) const {
        const auto& c = f.check;
        const std::string range = shown(c.min) + " to " + shown(c.max);
        const std::string otherwise = "; taken as " + describe(c.fallback);
        if (std::holds_alternative<bool>(f.zero)) {
            if (std::holds_alternative<bool>(v)) return v;
            drop(f.name, "is not true or false" + otherwise);
        } else if (std::holds_alternative<int>(f.zero)) {
            if (auto n = rt::wholeInt(v); n && *n >= c.min && *n <= c.max) return *n;
            drop(f.name, "is not a whole number from " + range + otherwise);
        } else if (std::holds_alternative<double>(f.zero)) {
            if (auto n = number(v); n && *n >= c.min && *n <= c.max) return *n;
            drop(f.name, "is not a number from " + range + otherwise);
        } else if (std::holds_alternative<std::string>(f.zero)) {
            if (std::holds_alternative<std::string>(v)) return v;
            drop(f.name, "is not a text" + otherwise);
        } else if (auto* list = std::get_if<rt::IntList>(&v)) {
            return elements(f, *list, range);
        } else {
            drop(f.name, "is not a list" + otherwise);
        }
        return c.fallback;
    }

    // A list keeps its elements within range, each once; one line for each kind of fault, however
    // often it occurs.
    rt::IntList elements(const Field& f, const rt::IntList& list, const std::string& range) const {
        rt::IntList kept;
        std::set<int> seen;
        size_t outside = 0, repeated = 0;
        int firstOutside = 0, firstRepeated = 0;
        for (int e : list) {
            if (e < f.check.min || e > f.check.max) {
                if (outside++ == 0) firstOutside = e;
            } else if (!seen.insert(e).second) {
                if (repeated++ == 0) firstRepeated = e;
            } else {
                kept.push_back(e);
            }
        }
        if (outside)
            drop(f.name, "holds " + count(outside, "value", "values") + " outside " + range + " (the first: " +
                             std::to_string(firstOutside) + "); dropped");
        if (repeated)
            drop(f.name, "holds " + count(repeated, "repeat", "repeats") + " of a value it already holds (the first: " +
                             std::to_string(firstRepeated) + "); each kept once");
        return kept;
    }

    static std::string describe(const rt::Value& v) {
        if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
        if (auto* d = std::get_if<double>(&v)) return shown(*d);
        if (auto* l = std::get_if<rt::IntList>(&v)) return l->empty() ? "empty" : "its start";
        return "empty";
    }
};

}  // namespace

bool knownKey(std::string_view key, const FieldTable& fields) {
    if (key == kVersionKey) return true;
    if (const MyVar::Member* m = MyVar::find(key)) return m->saved();
    const Field* f = fields.find(key);
    return f && f->saved == FieldTable::Saved::Yes;
}

Reading readSaveRecord(const rt::Store& store, const FieldTable& fields, bool quiet) {
    using V = Reading::Verdict;
    // The store has said what was wrong with the file itself.
    if (store.found() == rt::Store::Found::Unreadable) return {V::Unreadable};
    if (store.found() == rt::Store::Found::Damaged) return {V::Refused, {}, "damaged"};
    if (store.data().empty()) return {};
    Reader r{store, fields, quiet, {}};
    if (const Refusal why = r.read()) {
        r.tell(*why + "; no continue");
        return {V::Refused, {}, *why};
    }
    r.tellUnknownKeys();
    return {V::Continue, std::move(r.record), {}};
}

}  // namespace state
