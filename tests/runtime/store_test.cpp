#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include "app/temp_folder.h"
#include "runtime/store.h"
#include "runtime_fixture.h"

namespace {

// A store folder not made yet, inside the test's own temporary folder.
struct StoreFolder {
    TempFolder temp{"escape-store"};
    std::filesystem::path fresh() {
        std::filesystem::remove_all(temp.path() / "store");
        return temp.path() / "store";
    }
};

TEST(Store, RoundTripKeepsEveryType) {
    StoreFolder folder;
    auto dir = folder.fresh();
    {
        rt::Store s(dir, "9qe");
        EXPECT_EQ(s.size(), 0u);
        s.set("flag", true);
        s.set("count", 7);
        s.set("seconds", 420.0);
        s.set("held", rt::IntList{61, 50});
        ASSERT_TRUE(s.flush());
        EXPECT_GT(s.size(), 0u);
    }
    rt::Store s(dir, "9qe");
    EXPECT_EQ(std::get<bool>(*s.get("flag")), true);
    EXPECT_EQ(std::get<int>(*s.get("count")), 7);
    EXPECT_EQ(std::get<double>(*s.get("seconds")), 420.0);
    EXPECT_EQ(std::get<rt::IntList>(*s.get("held")), (rt::IntList{61, 50}));
    s.clear();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(s.file()));
}

// The text on the device, byte for byte: the records players already have are read by this
// checksum, which covers the record's compact text.
TEST(Store, RecordTextStaysAsOnTheDevice) {
    const std::map<std::string, rt::Value> record{{"gum_taken", true}, {"lastFrame", 4},
                                                  {"array", rt::IntList{61, -50}}, {"empty", rt::IntList{}},
                                                  {"seconds", 0.1}, {"name", std::string("a \"\u00e9\"")},
                                                  {"odd key", -3}};
    const std::string text = R"({
 "data": {
  "array": [
   61,
   -50
  ],
  "empty": [],
  "gum_taken": true,
  "lastFrame": 4,
  "name": "a \"é\"",
  "odd key": -3,
  "seconds": 0.1
 },
 "store": 2,
 "sum": "8ecafb061d278224"
})";
    EXPECT_EQ(rt::Store::serialize(record), text);
    std::map<std::string, rt::Value> read;
    std::string why;
    ASSERT_TRUE(rt::Store::parse(text, read, why)) << why;
    EXPECT_EQ(read, record);
    EXPECT_EQ(rt::Store::serialize({}), "{\n \"data\": {},\n \"store\": 2,\n \"sum\": \"08f44b07b5901a25\"\n}");
}

TEST(Store, DamagedFilesReadAsEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{", "not valid JSON"},
        {"\x01\x02garbage", "not valid JSON"},
        {"[1,2]", "no record in it"},
        {"{\"data\": 5}", "no record in it"},
        {"{\"data\": {\"lastFrame\": 5}}", "not of store format 2"},
        {"{\"store\": 3, \"data\": {\"lastFrame\": 5}}", "not of store format 2"},
        {"{\"store\": \"1\", \"data\": {\"lastFrame\": 5}}", "not of store format 2"},
        {"{\"store\": 1.5, \"data\": {\"lastFrame\": 5}}", "not of store format 2"},
        {"{\"store\": 2, \"data\": {\"lastFrame\": 5}}", "its checksum does not match"},
        {"{\"store\": 2, \"data\": {\"lastFrame\": 5}, \"sum\": 5}", "its checksum does not match"},
    };
    StoreFolder folder;
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        auto dir = folder.fresh();
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "9qe.json") << text;
        rtt::LogCapture log;
        rt::Store s(dir, "9qe");
        EXPECT_EQ(s.size(), 0u);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(std::string("damaged (") + why + ")"), std::string::npos) << log.lines[0];
    }
}

// A number is read the same way wherever it stands: a list keeps its whole numbers however they are
// written and drops only the elements that are not (in one line); an integer beyond int range is a
// number like any other, left for the reader to judge.
TEST(Store, NumbersFollowOneRule) {
    StoreFolder folder;
    auto dir = folder.fresh();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "9qe.json") << R"({"store":1.0,"data":{"whole":5,"written":5.0,"big":3000000000,)"
                                       R"("held":[61,9.5,50.0,1e10,-2147483649,"x",[1],2147483647]}})";
    rtt::LogCapture log;
    rt::Store s(dir, "9qe");
    EXPECT_EQ(*s.get("whole"), rt::Value(5));
    EXPECT_EQ(*s.get("written"), rt::Value(5.0));
    EXPECT_EQ(*s.get("big"), rt::Value(3e9));
    ASSERT_NE(s.get("held"), nullptr);
    EXPECT_EQ(*s.get("held"), rt::Value(rt::IntList{61, 50, 2147483647}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("5 elements of a list not a whole number; dropped (the first in 'held')"),
              std::string::npos)
        << log.lines[0];
}

// A record padded to `bytes` with a string under `pad`: valid in every other way.
std::string recordOfSize(size_t bytes) {
    const std::string head = R"({"store":1,"data":{"lastFrame":5,"pad":")", tail = "\"}}";
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

// No real record comes near the limit; a file above it is refused without being parsed, with one
// log line.
TEST(Store, RecordAboveTheSizeLimitReadsAsEmpty) {
    StoreFolder folder;
    for (size_t bytes : {rt::Store::kMaxBytes, rt::Store::kMaxBytes + 1, 100 * rt::Store::kMaxBytes}) {
        SCOPED_TRACE(bytes);
        auto dir = folder.fresh();
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "9qe.json") << recordOfSize(bytes);
        rtt::LogCapture log;
        rt::Store s(dir, "9qe");
        if (bytes <= rt::Store::kMaxBytes) {
            EXPECT_NE(s.get("lastFrame"), nullptr);
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_EQ(s.size(), 0u);
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("larger than 1 MiB"), std::string::npos) << log.lines[0];
        }
    }
}

// Values of no known type are dropped in one line with their count, not one name each.
TEST(Store, ValuesOfNoKnownTypeAreCountedInOneLine) {
    std::string data = R"("lastFrame":5)";
    for (int k = 0; k < 1000; ++k) data += ",\"k" + std::to_string(k) + "\":{}";
    StoreFolder folder;
    auto dir = folder.fresh();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "9qe.json") << R"({"store":1,"data":{)" + data + "}}";
    rtt::LogCapture log;
    rt::Store s(dir, "9qe");
    EXPECT_EQ(s.data().size(), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("1000 values of no known type dropped (the first: 'k0')"), std::string::npos)
        << log.lines[0].substr(0, 200);
}

bool onlyTheRecordIn(const std::filesystem::path& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename() != "9qe.json") return false;
    return true;
}

// A failure at any step leaves the previous record, or the new one once it has replaced the old, and
// no temporary file. Each failure is one log line; the same failure again is not logged again until
// a save succeeds.
TEST(Store, FailedFlushAtAnyStepKeepsAWholeRecordAndIsLoggedOnce) {
    using Step = rt::Store::Step;
    const std::pair<Step, int> steps[] = {{Step::Open, 5},   {Step::Write, 5},  {Step::Sync, 5},
                                          {Step::Close, 5},  {Step::Rename, 5}, {Step::SyncDir, 9}};
    StoreFolder folder;
    for (auto [failing, kept] : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        auto dir = folder.fresh();
        rt::Store s(dir, "9qe");
        s.set("lastFrame", 5);
        ASSERT_TRUE(s.flush());
        s.set("lastFrame", 9);
        s.setFaultHook([fails = failing](Step st) { return st == fails; });
        rtt::LogCapture log;
        EXPECT_EQ(s.flush(), failing == Step::SyncDir) << "true once the new record is in place";
        EXPECT_EQ(std::get<int>(*rt::Store(dir, "9qe").get("lastFrame")), kept);
        EXPECT_TRUE(onlyTheRecordIn(dir)) << "no temporary file left behind";
        s.flush();
        EXPECT_EQ(log.lines.size(), 1u) << "the same failure again is not logged again";
        s.setFaultHook(nullptr);
        ASSERT_TRUE(s.flush());
        s.setFaultHook([fails = failing](Step st) { return st == fails; });
        s.flush();
        EXPECT_EQ(log.lines.size(), 2u) << "a failure after a save that succeeded is logged";
    }
}

// A folder that cannot hold files (its path runs through a regular file) fails the save with the
// system's reason, once.
TEST(Store, FlushIntoAFolderThatCannotBeMadeIsLoggedOnce) {
    StoreFolder folder;
    std::ofstream(folder.temp.path() / "file") << "not a folder";
    rt::Store s(folder.temp.path() / "file" / "store", "9qe");
    s.set("lastFrame", 5);
    rtt::LogCapture log;
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.flush());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("could not be written (open: Not a directory)"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(s.clear()) << "nothing there to delete";
}

// A record that cannot be deleted (a read-only folder) is emptied where it lies, so it is not read
// back; a link at its place is not written through. Where neither works, one line says the record
// will be read again.
TEST(Store, ClearThatCannotDeleteEmptiesTheRecordWhereItLies) {
    using Step = rt::Store::Step;
    struct Case {
        const char* what;
        std::vector<Step> failing;
        bool linked;  // the record is a link to another file
        bool cleared;
        const char* line;
    };
    const Case cases[] = {
        {"deleted", {}, false, true, nullptr},
        {"delete fails", {Step::Delete}, false, true, "could not be deleted (injected); emptied where it lies instead"},
        {"delete and emptying fail", {Step::Delete, Step::EmptyInPlace}, false, false,
         "could not be deleted (injected) nor emptied (injected); it will be read again at the next start"},
        {"delete fails, a link at the record", {Step::Delete}, true, false, "nor emptied (Too many levels of symbolic links)"},
    };
    StoreFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = folder.fresh();
        const auto victim = folder.temp.path() / "victim.json";
        std::filesystem::remove(victim);
        {
            rt::Store s(dir, "9qe");
            s.set("lastFrame", 5);
            ASSERT_TRUE(s.flush());
        }
        if (c.linked) {
            std::filesystem::rename(dir / "9qe.json", victim);
            std::filesystem::create_symlink(victim, dir / "9qe.json");
        }
        rt::Store s(dir, "9qe");
        ASSERT_NE(s.get("lastFrame"), nullptr);
        s.setFaultHook([&](Step st) { return std::find(c.failing.begin(), c.failing.end(), st) != c.failing.end(); });
        rtt::LogCapture log;
        EXPECT_EQ(s.clear(), c.cleared);
        EXPECT_EQ(s.size(), 0u);
        s.clear();
        if (!c.line) {
            EXPECT_TRUE(log.lines.empty());
        } else {
            ASSERT_EQ(log.lines.size(), 1u) << "logged once";
            EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
        }
        log.lines.clear();
        rt::Store again(dir, "9qe");
        EXPECT_EQ(again.get("lastFrame") != nullptr, !c.cleared);
        EXPECT_TRUE(log.lines.empty()) << "an emptied record reads as nothing, silently";
        if (c.linked) {
            EXPECT_NE(rt::Store(folder.temp.path(), "victim").size(), 0u) << "the link's target is untouched";
        }
        // A save that succeeds afterwards replaces whatever the clear left.
        s.setFaultHook(nullptr);
        s.set("lastFrame", 7);
        if (!c.linked) {
            ASSERT_TRUE(s.flush());
            EXPECT_EQ(*rt::Store(dir, "9qe").get("lastFrame"), rt::Value(7));
        }
    }
}

// Each writer writes a temporary file of its own, made by the open, so nothing planted in the folder
// (a stale file from a crash, a link to another file, a link to nowhere) is written through or
// reused; a store that takes the folder removes such leftovers without following a link.
TEST(Store, FlushWritesNoFileButItsOwn) {
    enum class Planted { StaleFile, LinkToAFile, LinkToNowhere };
    StoreFolder folder;
    for (Planted planted : {Planted::StaleFile, Planted::LinkToAFile, Planted::LinkToNowhere}) {
        SCOPED_TRACE(static_cast<int>(planted));
        auto dir = folder.fresh();
        std::filesystem::create_directories(dir);
        const auto victim = folder.temp.path() / "victim";
        std::filesystem::remove(victim);
        if (planted == Planted::LinkToAFile) std::ofstream(victim) << "keep me";
        for (const char* name : {"9qe.json.tmp", "9qe.json.tmp.a1b2c3"}) {
            if (planted == Planted::StaleFile) std::ofstream(dir / name) << "half a record";
            else std::filesystem::create_symlink(victim, dir / name);
        }
        rt::Store s(dir, "9qe");
        s.set("lastFrame", 7);
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(std::get<int>(*rt::Store(dir, "9qe").get("lastFrame")), 7);
        EXPECT_TRUE(s.holdFolder());
        for (const auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(e.path().filename(), "9qe.json") << "nothing left but the record";
        if (planted == Planted::LinkToAFile) {
            std::ifstream in(victim);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
        } else {
            EXPECT_FALSE(std::filesystem::exists(victim));
        }
    }
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Anything at the record's path that is not a regular file (a FIFO, which would block an open; a link
// to one; a folder) is damaged, read without waiting; the first save moves it aside and writes the
// record in its place.
TEST(Store, WhatIsNotARegularFileIsDamagedAndReadWithoutBlocking) {
    enum class Planted { Fifo, LinkToAFifo, Folder };
    StoreFolder folder;
    for (Planted planted : {Planted::Fifo, Planted::LinkToAFifo, Planted::Folder}) {
        SCOPED_TRACE(static_cast<int>(planted));
        auto dir = folder.fresh();
        std::filesystem::create_directories(dir);
        const auto fifo = folder.temp.path() / "fifo";
        std::filesystem::remove(fifo);
        if (planted == Planted::Folder) {
            std::filesystem::create_directories(dir / "9qe.json");
        } else {
            ASSERT_EQ(::mkfifo((planted == Planted::Fifo ? dir / "9qe.json" : fifo).c_str(), 0600), 0);
            if (planted == Planted::LinkToAFifo) std::filesystem::create_symlink(fifo, dir / "9qe.json");
        }
        rtt::LogCapture log;
        rt::Store s(dir, "9qe");  // a blocking open would hang here
        EXPECT_EQ(s.found(), rt::Store::Found::Damaged);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("damaged (not a regular file)"), std::string::npos) << log.lines[0];
        s.set("lastFrame", 5);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(*rt::Store(dir, "9qe").get("lastFrame"), rt::Value(5));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(s.asideFile())));
    }
}

// A damaged file is kept for the player: the first save or clear moves it aside (the latest one
// kept), and while it cannot be moved nothing is written over it.
TEST(Store, ADamagedFileIsMovedAsideBeforeAnythingReplacesIt) {
    StoreFolder folder;
    for (bool clearing : {false, true}) {
        SCOPED_TRACE(clearing ? "clear" : "flush");
        auto dir = folder.fresh();
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "9qe.json.damaged") << "an older one";
        std::ofstream(dir / "9qe.json") << "{\"store\": 2, \"data\": {}";
        rt::Store s(dir, "9qe");
        ASSERT_EQ(s.found(), rt::Store::Found::Damaged);
        s.set("lastFrame", 5);
        s.setFaultHook([](rt::Store::Step st) { return st == rt::Store::Step::Rename; });
        EXPECT_FALSE(clearing ? s.clear() : s.flush()) << "not moved aside: left alone";
        EXPECT_EQ(contentOf(dir / "9qe.json"), "{\"store\": 2, \"data\": {}");
        s.setFaultHook(nullptr);
        EXPECT_TRUE(clearing ? s.clear() : s.flush());
        EXPECT_EQ(contentOf(s.asideFile()), "{\"store\": 2, \"data\": {}");
        EXPECT_EQ(rt::Store(dir, "9qe").get("lastFrame") != nullptr, !clearing);
    }
}

// A file that cannot be read (an I/O error, not its absence) may well hold the player's game: it is
// never deleted, written over or moved while it lies there, and is used again once it reads.
TEST(Store, AFileThatCannotBeReadIsLeftAsItIs) {
    StoreFolder folder;
    auto dir = folder.fresh();
    {
        rt::Store s(dir, "9qe");
        s.set("lastFrame", 5);
        ASSERT_TRUE(s.flush());
    }
    const std::string before = contentOf(dir / "9qe.json");
    rt::Store s(dir, "9qe");
    s.setFaultHook([](rt::Store::Step st) { return st == rt::Store::Step::Read; });
    rtt::LogCapture log;
    s.reload();
    EXPECT_EQ(s.found(), rt::Store::Found::Unreadable);
    EXPECT_EQ(s.size(), 0u);
    s.set("lastFrame", 9);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.clear());
    EXPECT_EQ(contentOf(dir / "9qe.json"), before);
    EXPECT_FALSE(std::filesystem::exists(s.asideFile()));
    EXPECT_EQ(log.count("cannot be read (injected)"), 1);
    EXPECT_EQ(log.count("not written: the file could not be read, so it is left as it is"), 1) << "said once";
    EXPECT_EQ(log.count("not deleted: the file could not be read"), 1);
    s.setFaultHook(nullptr);
    s.reload();
    EXPECT_EQ(*s.get("lastFrame"), rt::Value(5));
    s.set("lastFrame", 9);
    EXPECT_TRUE(s.flush());
}

// A second store on a folder that another holds only reads: it neither saves over the first one's
// record nor clears it, and says so once. The folder is free again once its holder is gone.
TEST(Store, ASecondStoreOnAHeldFolderOnlyReads) {
    StoreFolder folder;
    auto dir = folder.fresh();
    auto first = std::make_unique<rt::Store>(dir, "9qe");
    ASSERT_TRUE(first->holdFolder());
    first->set("lastFrame", 5);
    ASSERT_TRUE(first->flush());
    rtt::LogCapture log;
    rt::Store second(dir, "9qe");
    EXPECT_FALSE(second.holdFolder());
    EXPECT_TRUE(second.readOnly());
    EXPECT_EQ(*second.get("lastFrame"), rt::Value(5)) << "it reads";
    second.set("lastFrame", 9);
    EXPECT_FALSE(second.flush());
    EXPECT_FALSE(second.flush());
    EXPECT_FALSE(second.clear());
    EXPECT_EQ(*rt::Store(dir, "9qe").get("lastFrame"), rt::Value(5));
    EXPECT_EQ(log.count("held by another copy of the game"), 1);
    EXPECT_EQ(log.count("not written: another copy of the game holds the folder"), 1) << "said once";
    EXPECT_EQ(log.count("not deleted: another copy of the game holds the folder"), 1);
    first.reset();
    rt::Store third(dir, "9qe");
    EXPECT_TRUE(third.holdFolder());
    third.set("lastFrame", 9);
    EXPECT_TRUE(third.flush());
}

}  // namespace
