/*
 * Turns the raw key-value store into a checked copy of the game, or into nullopt, and changes
 * neither the store nor the game on the way. An empty store, a bad format version or an unusable
 * lastFrame refuses the whole record; after that each value is judged by itself and a bad one
 * falls back. Reader does the type checks and the logging. The name list in SaveRecord::fields()
 * and the member registry decide through knownKey which keys count as strays, here for the log and
 * in SaveGame::loadFun for erasing.
 */
#include "state/save_record.h"

#include <cmath>
#include <set>
#include <string>

#include "runtime/log.h"

namespace savegame {
namespace {

struct Reader {
    const rt::Store& store;
    bool quiet;
    // Only logs: the caller's fallback is already in place when this is called.
    void drop(const std::string& key, const std::string& why) const {
        if (!quiet) rt::log(rt::LogLevel::Warn, "save game: '" + key + "' " + why);
    }
    // A whole number within int range, however it is written (5 or 5.0), as the store reads the
    // elements of a list; nullopt for anything else.
    std::optional<long long> whole(const rt::Value& v) const {
        if (auto* i = std::get_if<int>(&v)) return *i;
        // The range test comes before the cast and keeps the callers' later casts to int lossless:
        // 5.0 gives 5, while 5.5, 3e9 and NaN give nullopt.
        if (auto* d = std::get_if<double>(&v))
            if (std::isfinite(*d) && std::floor(*d) == *d && *d >= std::numeric_limits<int>::min() &&
                *d <= std::numeric_limits<int>::max())
                return static_cast<long long>(*d);
        return std::nullopt;
    }
    std::optional<double> number(const rt::Value& v) const {
        if (auto* i = std::get_if<int>(&v)) return *i;
        if (auto* d = std::get_if<double>(&v))
            if (std::isfinite(*d)) return *d;
        return std::nullopt;
    }
};

// "1 id", "3 ids".
std::string count(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

rt::Value startValue(const MyVar::Member& m) {
    switch (m.kind) {
        case MyVar::Kind::Bool: return false;
        case MyVar::Kind::Int: return 0;
        case MyVar::Kind::Number: return 0.0;
    }
    return false;
}

}  // namespace

bool knownKey(std::string_view key) {
    if (key == kVersionKey) return true;
    // The registry decides first, so a member that is not saved is unknown even if a shell field
    // shared its name.
    if (const MyVar::Member* m = MyVar::find(key)) return m->saved();
    for (const auto& [name, value] : SaveRecord{}.fields())
        if (key == name) return true;
    return false;
}

std::optional<SaveRecord> readSaveRecord(const rt::Store& store, bool quiet) {
    Reader r{store, quiet};
    if (store.data().empty()) return std::nullopt;
    // A record without a version key passes; only a version that is present can refuse it.
    if (const rt::Value* v = store.get(kVersionKey)) {
        auto version = r.whole(*v);
        if (!version || *version < 1 || *version > kFormatVersion) {
            if (!quiet) rt::log(rt::LogLevel::Warn, "save game: format version not understood; no continue");
            return std::nullopt;
        }
    }
    // The room view to land on decides whether the record can be continued at all.
    const rt::Value* last = store.get("lastFrame");
    // A missing lastFrame and one that is not whole both end as nullopt, so one test covers them
    // along with the range 4 to 11.
    auto frame = last ? r.whole(*last) : std::nullopt;
    if (!frame || *frame < 4 || *frame > 11) {
        if (!quiet) rt::log(rt::LogLevel::Warn, "save game: no room view to continue on ('lastFrame'); no continue");
        return std::nullopt;
    }

    SaveRecord rec;
    // Every saved member gets an entry, even when its key is absent, so that loading overwrites
    // what the running game holds. An absent key takes the start value without a log line.
    for (const auto& m : MyVar::members()) {
        if (!m.saved()) continue;
        const rt::Value* v = store.get(m.name);
        rt::Value value = startValue(m);
        if (v) {
            switch (m.kind) {
                case MyVar::Kind::Bool:
                    if (std::holds_alternative<bool>(*v)) value = *v;
                    else r.drop(m.name, "is not true or false; taken as false");
                    break;
                case MyVar::Kind::Int:
                    // Stores an int whatever the record held, so 3.0 becomes 3; the Number case
                    // likewise turns 3 into 3.0.
                    if (auto n = r.whole(*v); n && *n >= 0) value = static_cast<int>(*n);
                    else r.drop(m.name, "is not a whole number of at least 0; taken as 0");
                    break;
                case MyVar::Kind::Number:
                    if (auto n = r.number(*v); n && *n >= 0) value = *n;
                    else r.drop(m.name, "is not a number of at least 0; taken as 0");
                    break;
            }
        }
        rec.members.emplace_back(&m, value);
    }
    // HitClip marks an open close-up; with none open (TopCount 0) it is false.
    const rt::Value* openCloseUp = nullptr;
    // Two passes, because HitClip may come before TopCount in the list. The pointer stays valid
    // since the vector no longer grows.
    for (auto& [m, value] : rec.members)
        if (std::string_view(m->name) == "TopCount") openCloseUp = &value;
    for (auto& [m, value] : rec.members)
        if (std::string_view(m->name) == "HitClip" && openCloseUp && rt::toNumber(*openCloseUp) == 0) value = false;

    if (const rt::Value* v = store.get("timeCnt")) {
        if (auto n = r.number(*v); n && *n >= 0 && *n <= kAdBreakPeriod) rec.timeCnt = *n;
        else r.drop("timeCnt", "is no countdown; the countdown starts again");
    }
    if (const rt::Value* v = store.get("gameStatus")) {
        if (std::holds_alternative<bool>(*v)) rec.gameStatus = std::get<bool>(*v);
        else r.drop("gameStatus", "is not true or false; taken as false");
    }
    if (const rt::Value* v = store.get("array")) {
        if (auto* ids = std::get_if<rt::IntList>(v)) {
            // One line for each kind of fault, however often it occurs.
            std::set<int> seen;
            size_t unknown = 0, repeated = 0;
            int firstUnknown = 0, firstRepeated = 0;
            // Order of first appearance is kept: 5, 70, 5, 3 gives 5, 3 with one unknown (70) and
            // one repeat (5). An id out of range never reaches the set, so it counts as unknown
            // each time.
            for (int id : *ids) {
                if (id < 1 || id > 67) {
                    if (unknown++ == 0) firstUnknown = id;
                } else if (!seen.insert(id).second) {
                    if (repeated++ == 0) firstRepeated = id;
                } else {
                    rec.array.push_back(id);
                }
            }
            if (unknown)
                r.drop("array", "holds " + count(unknown, "id", "ids") + " of no item (the first: " +
                                    std::to_string(firstUnknown) + "); dropped");
            if (repeated)
                r.drop("array", "holds " + count(repeated, "repeat", "repeats") + " of an item it already holds (the first: " +
                                    std::to_string(firstRepeated) + "); each item kept once");
        } else {
            r.drop("array", "is not a list of items; the bar starts empty");
        }
    }
    if (const rt::Value* v = store.get("timerunss")) {
        // The upper bound keeps the multiplication by 7 below within int.
        if (auto n = r.whole(*v); n && *n >= 0 && *n <= kMaxPlayedSeconds) rec.timerunss = static_cast<int>(*n);
        else r.drop("timerunss", "is not a whole number of seconds the clock can reach; the clock starts at 0");
    }
    // The score is 7 points per counted second; a stored score that says otherwise is not believed.
    rec.score = 7 * rec.timerunss;
    // With 10 seconds on the clock, a stored 75 is logged and 70 stands; a missing score is simply
    // derived.
    if (const rt::Value* v = store.get("score"); v && !(r.whole(*v) && *r.whole(*v) == rec.score))
        r.drop("score", "does not match the clock; taken as 7 points a second");
    size_t unknown = 0;
    std::string first;
    for (const auto& [key, value] : store.data())
        if (!knownKey(key) && unknown++ == 0) first = key;
    if (unknown && !quiet)
        rt::log(rt::LogLevel::Warn, "save game: " + count(unknown, "key", "keys") +
                                        " of nothing the game keeps (the first: '" + first + "'); dropped on continue");
    return rec;
}

}  // namespace savegame
