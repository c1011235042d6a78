#include "runtime/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "runtime/log.h"

namespace rt {

using json = nlohmann::json;

namespace {
constexpr int kStoreFormat = 1;

json toJson(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* l = std::get_if<IntList>(&v)) return *l;
    return nullptr;
}

// A whole number within int range, whether written 5, 5.0 or 5e0.
std::optional<int> wholeInt(const json& j) {
    if (j.is_number_unsigned()) {
        auto n = j.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(INT32_MAX)) return static_cast<int>(n);
    } else if (j.is_number_integer()) {
        auto n = j.get<std::int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::isfinite(d) && std::floor(d) == d && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(d);
    }
    return std::nullopt;
}

// What a value reads as; `dropped` counts the elements of a list that were not whole numbers.
bool fromJson(const json& j, Value& out, size_t& dropped) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) {
        if (auto n = wholeInt(j)) out = *n;
        else out = j.get<double>();  // beyond int: a number like any other, for the reader to judge
    } else if (j.is_number_float()) out = j.get<double>();
    else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_array()) {
        IntList l;
        for (const auto& e : j) {
            if (auto n = wholeInt(e)) l.push_back(*n);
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

const Value* Store::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &it->second;
}

namespace {

// A key as JSON text: plain names as they stand, anything else escaped by the JSON library.
void appendKey(std::string& out, const std::string& k) {
    bool plain = !k.empty();
    for (char c : k) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (plain) out.append("\"").append(k).append("\"");
    else out += json(k).dump();
}

void appendValue(std::string& out, const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) out += *b ? "true" : "false";
    else if (auto* i = std::get_if<int>(&v)) out += std::to_string(*i);
    else if (auto* l = std::get_if<IntList>(&v)) {
        if (l->empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (size_t n = 0; n < l->size(); ++n) out.append(n ? ",\n   " : "   ").append(std::to_string((*l)[n]));
        out += "\n  ]";
    } else out += toJson(v).dump();  // numbers that are not whole, text, nothing
}

}  // namespace

// The same text as the JSON library's dump with an indent of one, written straight from the record:
// a save is made every few seconds of play, and building a document first cost most of its time.
std::string Store::serialize(const std::map<std::string, Value>& data) {
    std::string out = "{\n \"data\": ";
    if (data.empty()) out += "{}";
    else {
        out += "{\n";
        bool first = true;
        for (const auto& [k, v] : data) {
            out += first ? "  " : ",\n  ";
            first = false;
            appendKey(out, k);
            out += ": ";
            appendValue(out, v);
        }
        out += "\n }";
    }
    out += ",\n \"store\": " + std::to_string(kStoreFormat) + "\n}";
    return out;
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
    if (!j.contains("store") || wholeInt(j["store"]) != kStoreFormat) {
        why = "not of store format " + std::to_string(kStoreFormat);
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
    std::error_code ec;
    if (!std::filesystem::exists(file(), ec)) return;
    std::ifstream in(file(), std::ios::binary);
    if (!in) {
        log(LogLevel::Warn, "store " + file().string() + ": cannot be read; starting empty");
        return;
    }
    // Read no more than one byte past the limit, so that an oversized file costs nothing to refuse.
    std::error_code sizeEc;
    const auto onDevice = std::filesystem::file_size(file(), sizeEc);
    std::string text(sizeEc ? kMaxBytes + 1 : std::min<std::uintmax_t>(onDevice, kMaxBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        log(LogLevel::Warn, "store " + file().string() + ": damaged (larger than " + std::to_string(kMaxBytes >> 20) +
                                " MiB, which no record reaches); starting empty");
        return;
    }
    std::string why;
    if (!parse(text, data_, why)) {
        data_.clear();
        log(LogLevel::Warn, "store " + file().string() + ": damaged (" + why + "); starting empty");
    } else if (!why.empty()) {
        log(LogLevel::Warn, "store " + file().string() + ": " + why);
    }
}

void Store::report(const std::string& what) {
    // A folder that stays unwritable fails the same way at every save: said once.
    if (what == lastReported_) return;
    lastReported_ = what;
    log(LogLevel::Warn, "store " + file().string() + ": " + what);
}

bool Store::flush() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::filesystem::path tmp = dir_ / (name_ + ".json.tmp");
    const std::string text = serialize(data_);

    // What failed, with the system's reason unless the failure was injected.
    auto failed = [&](const char* step, bool injected) {
        const std::string reason = injected ? "" : std::string(": ") + std::strerror(errno);
        std::filesystem::remove(tmp, ec);  // the old file stays as it was, and no temporary file
        report(std::string("could not be written (") + step + reason + ")");
        return false;
    };
    if (inject(Step::Open)) return failed("open", true);
    // A new file of our own: a stale one (or a link planted in its place) is removed first, and the
    // open neither follows a link nor reuses a file that appeared meanwhile.
    std::filesystem::remove(tmp, ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return failed("open", false);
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
    data_.clear();
    std::error_code ec;
    // A temporary file left by a crash is never read, and the next flush removes it first.
    std::filesystem::remove(dir_ / (name_ + ".json.tmp"), ec);
    std::string deleteWhy = "injected";
    if (!inject(Step::Delete)) {
        std::error_code statEc;
        if (std::filesystem::remove(file(), ec) || !ec ||
            std::filesystem::symlink_status(file(), statEc).type() == std::filesystem::file_type::not_found) {
            lastReported_.clear();
            return true;
        }
        deleteWhy = ec.message();
    }
    // A record that cannot be deleted must still not be read back as a game to continue.
    std::string emptyWhy = "injected";
    if (!inject(Step::EmptyInPlace) && emptyInPlace(emptyWhy)) {
        report("could not be deleted (" + deleteWhy + "); emptied where it lies instead");
        return true;
    }
    report("could not be deleted (" + deleteWhy + ") nor emptied (" + emptyWhy +
           "); it will be read again at the next start");
    return false;
}

size_t Store::size() const { return data_.empty() ? 0 : serialize(data_).size(); }

}  // namespace rt
