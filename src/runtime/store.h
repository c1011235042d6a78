#pragma once
// The persistent store: one named record of typed values per file under a folder.
// The record lives in memory; flush() writes it to the device atomically (a temporary file of this
// writer's own in the same folder, flush, fsync, rename over the old file, fsync the folder), so a
// crash or power loss leaves either the old or the new file. The file carries a checksum of its
// record, so damage that still parses is found too.
// A damaged file (not a record, of another store format, a wrong checksum, larger than any real
// record, or not a regular file) reads as an empty record, with one log line, and is never deleted or
// written over: it is moved aside first (NAME.json.damaged, the latest one kept), and while that
// cannot be done nothing is written. A file that cannot be read (an I/O error) reads as empty too and
// is left as it is: nothing is written over it while it lies there.
// A store that holds its folder (holdFolder) is the only one that writes there; a second copy of the
// game finds the folder held and only reads.
// Numbers follow one rule: a list holds whole numbers within int range, however they are written
// (5 or 5.0), and drops any other element with one log line; a single number is an int when written
// as an integer within int range, otherwise a double, so that the reader decides what it accepts.
// A failure to write or delete is logged once: the same failure again (a folder that stays read-only)
// is not logged again until a write succeeds.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "runtime/value.h"

namespace rt {

class Store {
public:
    // The steps of a flush, in order, then the two of a clear, then reading the file; a test can make
    // any of them fail.
    enum class Step { Open, Write, Sync, Close, Rename, SyncDir, Delete, EmptyInPlace, Read };
    // What reading the file found.
    enum class Found {
        Nothing,     // no file (or an emptied one)
        Record,      // a record, read whole
        Damaged,     // a file that holds no record of this store
        Unreadable,  // a file that could not be read (an I/O error): what it holds is not known
    };
    using FaultHook = std::function<bool(Step)>;  // returns true to make the step fail
    // A file larger than this is damaged: a real record is a few kilobytes.
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    Store(std::filesystem::path dir, std::string name);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::map<std::string, Value>& data() const { return data_; }
    const Value* get(const std::string& key) const;
    void set(const std::string& key, Value value) { data_[key] = std::move(value); }
    void erase(const std::string& key) { data_.erase(key); }

    // Writes the record in memory to the device; false (logged) when that failed, in which case the
    // file on the device is the one from before. Once the new file has replaced the old one, a
    // failing fsync of the folder is logged but the flush counts as done.
    bool flush();
    // How many records every store of the process has put in place on the device, so that a device
    // whose files live in memory until it copies them to lasting storage (a browser's) can tell when
    // there is something new to copy.
    static uint64_t writes() { return writes_; }
    // Empties the record in memory and deletes it from the device. Where the file cannot be deleted
    // (a read-only folder), it is overwritten in place with an empty record, so it is not read back;
    // false (logged) when neither worked, and the old record will be read again at the next start.
    bool clear();
    // Size of the record in bytes as it is stored; 0 when it holds nothing.
    size_t size() const;
    // Reads the record from the device again, replacing the one in memory.
    void reload();
    Found found() const { return found_; }
    // Moves the file on the device aside (NAME.json.damaged, replacing an earlier one) and empties the
    // record in memory: for a file that holds no record the game can use, kept for the player.
    // False (logged) when it could not be moved.
    bool setAside();

    // Takes the folder for this store alone while it lives (a lock on the folder, made if need be),
    // and removes temporary files that earlier runs left there. False when another process holds the
    // folder: this store then only reads (flush and clear refuse, said once).
    bool holdFolder();
    bool readOnly() const { return readOnly_; }

    std::filesystem::path file() const { return dir_ / (name_ + ".json"); }
    std::filesystem::path asideFile() const { return dir_ / (name_ + ".json.damaged"); }
    void setFaultHook(FaultHook hook) { fault_ = std::move(hook); }

    // The text form of a record (also used to size it), with its checksum.
    static std::string serialize(const std::map<std::string, Value>& data);
    // Parses the text form; false when it is not a record (or its checksum does not match).
    static bool parse(const std::string& text, std::map<std::string, Value>& out, std::string& why);

private:
    bool inject(Step step) const { return fault_ && fault_(step); }
    // Logs a failure, unless it is the one logged last.
    void report(const std::string& what);
    // Overwrites the file where it lies with an empty record; false with the reason.
    bool emptyInPlace(std::string& why) const;
    // Before the file is written over or deleted: a file whose record was not read is moved aside
    // first. False when it is still in place (and must not be touched), or the store only reads.
    bool mayReplace(const char* what);
    // Removes the temporary files named after this store (NAME.json.tmp and NAME.json.tmp.*).
    void removeTemporaries() const;

    std::filesystem::path dir_;
    std::string name_;
    std::map<std::string, Value> data_;
    FaultHook fault_;
    std::string lastReported_;  // the failure logged last, until a write succeeds
    static inline std::atomic<uint64_t> writes_{0};
    Found found_ = Found::Nothing;
    int folderLock_ = -1;  // the held folder's descriptor, or -1
    bool readOnly_ = false;
};

}  // namespace rt
