#pragma once
// The persistent store: one named record of typed values per file under a folder.
// The record lives in memory; flush() writes it to the device atomically (temporary file in the same
// folder, flush, fsync, rename over the old file, fsync the folder), so a crash or power loss leaves
// either the old or the new file. A damaged or unreadable file, one of another store format, or one
// larger than any real record (kMaxBytes), reads as an empty record, with one log line.
// Numbers follow one rule: a list holds whole numbers within int range, however they are written
// (5 or 5.0), and drops any other element with one log line; a single number is an int when written
// as an integer within int range, otherwise a double, so that the reader decides what it accepts.
// A failure to write or delete is logged once: the same failure again (a folder that stays read-only)
// is not logged again until a write succeeds.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "runtime/value.h"

namespace rt {

class Store {
public:
    // The steps of a flush, in order, then the two of a clear; a test can make any of them fail.
    enum class Step { Open, Write, Sync, Close, Rename, SyncDir, Delete, EmptyInPlace };
    using FaultHook = std::function<bool(Step)>;  // returns true to make the step fail
    // A file larger than this is damaged: a real record is a few kilobytes.
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    Store(std::filesystem::path dir, std::string name);

    const std::map<std::string, Value>& data() const { return data_; }
    const Value* get(const std::string& key) const;
    void set(const std::string& key, Value value) { data_[key] = std::move(value); }
    void erase(const std::string& key) { data_.erase(key); }

    // Writes the record in memory to the device; false (logged) when that failed, in which case the
    // file on the device is the one from before. Once the new file has replaced the old one, a
    // failing fsync of the folder is logged but the flush counts as done.
    bool flush();
    // Empties the record in memory and deletes it from the device. Where the file cannot be deleted
    // (a read-only folder), it is overwritten in place with an empty record, so it is not read back;
    // false (logged) when neither worked, and the old record will be read again at the next start.
    bool clear();
    // Size of the record in bytes as it is stored; 0 when it holds nothing.
    size_t size() const;
    // Reads the record from the device again, replacing the one in memory.
    void reload();

    std::filesystem::path file() const { return dir_ / (name_ + ".json"); }
    void setFaultHook(FaultHook hook) { fault_ = std::move(hook); }

    // The text form of a record (also used to size it).
    static std::string serialize(const std::map<std::string, Value>& data);
    // Parses the text form; false when it is not a record.
    static bool parse(const std::string& text, std::map<std::string, Value>& out, std::string& why);

private:
    bool inject(Step step) const { return fault_ && fault_(step); }
    // Logs a failure, unless it is the one logged last.
    void report(const std::string& what);
    // Overwrites the file where it lies with an empty record; false with the reason.
    bool emptyInPlace(std::string& why) const;

    std::filesystem::path dir_;
    std::string name_;
    std::map<std::string, Value> data_;
    FaultHook fault_;
    std::string lastReported_;  // the failure logged last, until a write succeeds
};

}  // namespace rt
