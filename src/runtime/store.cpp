#include "runtime/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "runtime/log.h"

namespace rt {

using json = nlohmann::json;

namespace {
// Format 2 carries the checksum "sum"; a file of format 1 (written before it) is read without one.
constexpr int kStoreFormat = 2;
constexpr int kUncheckedFormat = 1;

// FNV-1a, 64 bits, of the record's compact JSON text: it finds accidental damage (a flipped byte, a
// renamed key), not tampering, which a game on the player's own device need not fear.
std::string checksumOf(const json& data) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : data.dump()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

json toJson(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* l = std::get_if<IntList>(&v)) return *l;
    return nullptr;
}

// A whole number within int range, whether written 5, 5.0 or 5e0.
std::optional<int> wholeNumber(const json& j) { return j.is_number() ? wholeInt(j.get<double>()) : std::nullopt; }

// What a value reads as; `dropped` counts the elements of a list that were not whole numbers.
bool fromJson(const json& j, Value& out, size_t& dropped) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) {
        if (auto n = wholeNumber(j)) out = *n;
        else out = j.get<double>();  // beyond int: a number like any other, for the reader to judge
    } else if (j.is_number_float()) out = j.get<double>();
    else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_array()) {
        IntList l;
        for (const auto& e : j) {
            if (auto n = wholeNumber(e)) l.push_back(*n);
            else ++dropped;
        }
        out = std::move(l);
    } else return false;
    return true;
}

bool writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

Store::Store(std::filesystem::path dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) { reload(); }

Store::~Store() {
    if (folderLock_ >= 0) ::close(folderLock_);  // the lock goes with the descriptor
}

const Value* Store::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &it->second;
}

// The JSON library's dump with an indent of one, the record under "data" beside the store's format
// and the record's checksum.
std::string Store::serialize(const std::map<std::string, Value>& data) {
    json record = json::object();
    for (const auto& [k, v] : data) record[k] = toJson(v);
    const std::string sum = checksumOf(record);
    return json{{"data", std::move(record)}, {"store", kStoreFormat}, {"sum", sum}}.dump(1);
}

bool Store::parse(const std::string& text, std::map<std::string, Value>& out, std::string& why) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "not valid JSON";
        return false;
    }
    if (!j.is_object() || !j.contains("data") || !j["data"].is_object()) {
        why = "no record in it";
        return false;
    }
    const std::optional<int> format = j.contains("store") ? wholeNumber(j["store"]) : std::nullopt;
    if (format != kStoreFormat && format != kUncheckedFormat) {
        why = "not of store format " + std::to_string(kStoreFormat);
        return false;
    }
    if (format == kStoreFormat &&
        !(j.contains("sum") && j["sum"].is_string() && j["sum"].get<std::string>() == checksumOf(j["data"]))) {
        why = "its checksum does not match";
        return false;
    }
    std::map<std::string, Value> result;
    size_t skipped = 0, elements = 0;
    std::string first, firstList;
    for (auto it = j["data"].begin(); it != j["data"].end(); ++it) {
        Value v;
        const size_t before = elements;
        if (!fromJson(it.value(), v, elements)) {
            if (skipped++ == 0) first = it.key();
            continue;
        }
        if (elements > before && firstList.empty()) firstList = it.key();
        result[it.key()] = std::move(v);
    }
    // One line however many there are.
    std::vector<std::string> faults;
    if (skipped == 1) faults.push_back("the value of '" + first + "' is of no known type; dropped");
    else if (skipped > 1)
        faults.push_back(std::to_string(skipped) + " values of no known type dropped (the first: '" + first + "')");
    if (elements)
        faults.push_back(std::to_string(elements) + (elements == 1 ? " element" : " elements") +
                         " of a list not a whole number; dropped (the first in '" + firstList + "')");
    why.clear();
    for (const auto& f : faults) why += (why.empty() ? "" : "; ") + f;
    out = std::move(result);
    return true;
}

void Store::reload() {
    data_.clear();
    found_ = Found::Nothing;
    auto damaged = [&](const std::string& why) {
        found_ = Found::Damaged;
        log(LogLevel::Warn, "store " + file().string() + ": damaged (" + why + "); starting empty");
    };
    auto unreadable = [&](const std::string& why) {
        found_ = Found::Unreadable;
        log(LogLevel::Warn, "store " + file().string() + ": cannot be read (" + why + "); starting empty");
    };
    if (inject(Step::Read)) return unreadable("injected");
    // Opened without blocking, so that a FIFO (or a link to one) at the path does not hold the game;
    // anything but a regular file is then refused unread.
    int fd = ::open(file().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;  // nothing stored (a dangling link included)
        return unreadable(std::strerror(errno));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return unreadable(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return damaged("not a regular file");
    // Read no more than one byte past the limit, so that an oversized file costs nothing to refuse.
    std::string text(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), kMaxBytes) + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (text.size() > kMaxBytes)
        return damaged("larger than " + std::to_string(kMaxBytes >> 20) + " MiB, which no record reaches");
    std::string why;
    if (!parse(text, data_, why)) {
        data_.clear();
        return damaged(why);
    }
    found_ = data_.empty() ? Found::Nothing : Found::Record;
    if (!why.empty()) log(LogLevel::Warn, "store " + file().string() + ": " + why);
}

bool Store::setAside() {
    data_.clear();
    std::error_code ec;
    if (inject(Step::Rename)) ec = std::make_error_code(std::errc::io_error);
    else std::filesystem::rename(file(), asideFile(), ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        report("could not be moved aside (" + ec.message() + ")");
        return false;
    }
    if (!ec) log(LogLevel::Warn, "store " + file().string() + ": moved aside to " + asideFile().string());
    found_ = Found::Nothing;
    return true;
}

bool Store::mayReplace(const char* what) {
    if (readOnly_) {
        report(std::string("not ") + what + ": another copy of the game holds the folder " + dir_.string());
        return false;
    }
    if (found_ == Found::Unreadable) {
        // What the file holds is not known: it may well be the player's game, readable again later.
        report(std::string("not ") + what + ": the file could not be read, so it is left as it is");
        return false;
    }
    if (found_ != Found::Damaged) return true;
    // What the file holds is kept for the player: moved aside, never deleted or written over.
    const std::map<std::string, Value> kept = std::move(data_);
    const bool moved = setAside();
    data_ = kept;
    return moved;
}

void Store::removeTemporaries() const {
    std::error_code ec;
    const std::string prefix = name_ + ".json.tmp";
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string n = e.path().filename().string();
        if (n == prefix || n.rfind(prefix + ".", 0) == 0) std::filesystem::remove(e.path(), ec);
    }
}

bool Store::holdFolder() {
    if (folderLock_ >= 0) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // no folder to hold: every write fails and says so
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        readOnly_ = true;
        log(LogLevel::Warn, "store " + file().string() + ": the folder is held by another copy of the game; "
                                                        "this one reads the save but never writes it");
        return false;
    }
    folderLock_ = fd;
    // No other copy writes here: a temporary file lying here is a crashed run's.
    removeTemporaries();
    return true;
}

void Store::report(const std::string& what) {
    // A folder that stays unwritable fails the same way at every save: said once.
    if (what == lastReported_) return;
    lastReported_ = what;
    log(LogLevel::Warn, "store " + file().string() + ": " + what);
}

bool Store::flush() {
    if (!mayReplace("written")) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // A name of this writer's own: another writer's temporary file is never this one.
    std::string tmpName = (dir_ / (name_ + ".json.tmp.XXXXXX")).string();
    std::filesystem::path tmp;
    const std::string text = serialize(data_);

    // What failed, with the system's reason unless the failure was injected.
    auto failed = [&](const char* step, bool injected) {
        const std::string reason = injected ? "" : std::string(": ") + std::strerror(errno);
        std::filesystem::remove(tmp, ec);  // the old file stays as it was, and no temporary file
        report(std::string("could not be written (") + step + reason + ")");
        return false;
    };
    if (inject(Step::Open)) return failed("open", true);
    // A new file made by the open itself (O_CREAT | O_EXCL: no link is followed, no file reused).
    int fd = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0) return failed("open", false);
    tmp = tmpName;
    auto closeAfter = [&](const char* step, bool injected) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return failed(step, injected);
    };
    if (inject(Step::Write)) return closeAfter("write", true);
    if (!writeAll(fd, text)) return closeAfter("write", false);
    if (inject(Step::Sync)) return closeAfter("fsync", true);
    if (::fsync(fd) != 0) return closeAfter("fsync", false);
    const bool closed = ::close(fd) == 0;
    if (inject(Step::Close) || !closed) return failed("close", closed);
    if (inject(Step::Rename)) return failed("rename", true);
    if (std::rename(tmp.c_str(), file().c_str()) != 0) return failed("rename", false);
    found_ = data_.empty() ? Found::Nothing : Found::Record;
    ++writes_;

    // The rename is durable only once the folder itself is on the device. The new record is in
    // place either way, so a failure here is said but the save stands.
    std::string unsynced;
    if (inject(Step::SyncDir)) {
        unsynced = "fsync";
    } else if (int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd < 0) {
        unsynced = std::string("open: ") + std::strerror(errno);
    } else {
        if (::fsync(dfd) != 0) unsynced = std::string("fsync: ") + std::strerror(errno);
        ::close(dfd);
    }
    if (!unsynced.empty()) {
        report("written, but the folder could not be synced (" + unsynced + "); the save may not survive a power loss");
        return true;
    }
    lastReported_.clear();
    return true;
}

bool Store::emptyInPlace(std::string& why) const {
    // Truncated and rewritten where it lies: not atomic, but every state a crash can leave (empty,
    // or part of the empty record) reads as damaged, which is not offered either.
    int fd = ::open(file().c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    bool ok = fd >= 0 && writeAll(fd, serialize({})) && ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool Store::clear() {
    if (!mayReplace("deleted")) {
        data_.clear();
        return false;
    }
    data_.clear();
    found_ = Found::Nothing;
    std::error_code ec;
    // A temporary file left by a crash is never read; the files of this store go with it.
    removeTemporaries();
    std::string deleteWhy = "injected";
    if (!inject(Step::Delete)) {
        std::error_code statEc;
        if (std::filesystem::remove(file(), ec) || !ec ||
            std::filesystem::symlink_status(file(), statEc).type() == std::filesystem::file_type::not_found) {
            lastReported_.clear();
            ++writes_;
            return true;
        }
        deleteWhy = ec.message();
    }
    // A record that cannot be deleted must still not be read back as a game to continue.
    std::string emptyWhy = "injected";
    if (!inject(Step::EmptyInPlace) && emptyInPlace(emptyWhy)) {
        report("could not be deleted (" + deleteWhy + "); emptied where it lies instead");
        ++writes_;
        return true;
    }
    report("could not be deleted (" + deleteWhy + ") nor emptied (" + emptyWhy +
           "); it will be read again at the next start");
    return false;
}

size_t Store::size() const { return data_.empty() ? 0 : serialize(data_).size(); }

}  // namespace rt
