#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/temp_folder.h"
#include "runtime/store.h"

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

TEST(Store, DamagedFilesReadAsEmpty) {
    const char* cases[] = {"", "{", "[1,2]", "{\"data\": 5}", "\x01\x02garbage"};
    StoreFolder folder;
    for (const char* text : cases) {
        auto dir = folder.fresh();
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "9qe.json") << text;
        rt::Store s(dir, "9qe");
        EXPECT_EQ(s.size(), 0u) << text;
    }
}

TEST(Store, FailedFlushAtAnyStepKeepsThePreviousRecord) {
    using Step = rt::Store::Step;
    StoreFolder folder;
    for (Step failing : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        auto dir = folder.fresh();
        rt::Store s(dir, "9qe");
        s.set("lastFrame", 5);
        ASSERT_TRUE(s.flush());
        s.set("lastFrame", 9);
        s.setFaultHook([&](Step st) { return st == failing; });
        EXPECT_FALSE(s.flush());
        rt::Store again(dir, "9qe");
        EXPECT_EQ(std::get<int>(*again.get("lastFrame")), 5) << static_cast<int>(failing);
    }
}

}  // namespace
