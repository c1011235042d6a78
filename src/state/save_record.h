#pragma once
// The save record read back from the store: staged and checked before anything is applied, so a
// damaged or hand-edited record never leaves the game half restored.
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/store.h"
#include "state/my_var.h"

namespace savegame {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kVersionKey = "formatVersion";
inline constexpr double kAdBreakPeriod = 420;  // seconds of the countdown to the next ad break
// The clock stops counting here, so that the score (7 points a second) always fits an int; about
// nine years of play, which no game reaches.
inline constexpr int kMaxPlayedSeconds = std::numeric_limits<int>::max() / 7;

struct SaveRecord {
    std::vector<std::pair<const MyVar::Member*, rt::Value>> members;  // every saved member, checked
    double timeCnt = kAdBreakPeriod;
    bool gameStatus = false;
    std::vector<int> array;
    int timerunss = 0;
    int score = 0;
    // The checked shell fields by the names they are saved under.
    std::vector<std::pair<const char*, rt::Value>> fields() const {
        return {{"timeCnt", timeCnt}, {"gameStatus", gameStatus}, {"array", rt::IntList(array.begin(), array.end())},
                {"timerunss", timerunss}, {"score", score}};
    }
};

// A key the save game writes: a saved member, a saved shell field or the format version. The
// record's other keys are dropped when it is applied, so they are not written again at later saves.
bool knownKey(std::string_view key);

// Reads and checks the record. Values that cannot be trusted fall back to a new game's value, each
// with one log line (unless quiet); a record that cannot be continued (nothing stored, no room view
// to land on, a newer format) gives nullopt.
std::optional<SaveRecord> readSaveRecord(const rt::Store& store, bool quiet = false);

}  // namespace savegame
