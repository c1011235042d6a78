#pragma once
// The save record read back from the store: staged and checked before anything is applied, so a
// damaged or hand-edited record never leaves the game half restored. The keys are the registry's
// saved members and the saved fields of the field table, each checked as its owner declared it,
// plus the format version.
#include <string>
#include <string_view>

#include "runtime/store.h"
#include "state/fields.h"

namespace state {

// 2: the record holds every saved value, so one that is missing is damage. A record of version 1
// (or without a version) was written before a value was added: what it lacks takes a new game's value.
// 3: the hints taken are saved; a record of version 2 has none and continues with none taken.
inline constexpr int kFormatVersion = 3;
inline constexpr const char* kVersionKey = "formatVersion";

struct Reading {
    enum class Verdict {
        Nothing,     // no game stored
        Continue,    // a game to continue: `record`
        Refused,     // a record that cannot be continued (damaged, or of a newer version): `why`
        Unreadable,  // the file could not be read; what it holds is not known
    };
    Verdict verdict = Verdict::Nothing;
    FieldTable::Record record;  // every saved member and field, checked
    std::string why;
};

// A key the save game writes: a saved member, a saved field or the format version. The record's
// other keys are dropped when it is applied, so they are not written again at later saves.
bool knownKey(std::string_view key, const FieldTable& fields);

// Reads and checks the record. Values that cannot be trusted fall back as their check says, each
// with one log line (unless quiet); a record that cannot be continued is refused with one line.
Reading readSaveRecord(const rt::Store& store, const FieldTable& fields, bool quiet = false);

}  // namespace state
