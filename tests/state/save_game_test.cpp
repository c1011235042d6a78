// The save game: written on every deactivation during play, continued from the title screen, checked
// before it is applied, and replaced on the device so that a failed write keeps the previous game.
#include <fstream>

#include "../app/game_fixture.h"
#include "../runtime/runtime_fixture.h"
#include "app/state_dump.h"
#include "state/save_record.h"

namespace {

// The door of the first room unlocked, with what the player took to unlock it: a record saved after
// it must be one a game can reach.
const char* kDoorOpen = "set flag piece2_taken true\nset flag keys_taken true\nset flag key3_hit true\n";

std::string onDevice(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Into "f2" with items held and a close-up open, then away and back through a fresh start.
TEST_F(GameTest, ContinueLandsWhereThePlayerLeft) {
    launch();
    play(std::string(kPastSplash) + kToMain + "tap dor1.dor.stick\nidle\ntap dor1.dor.ladder\nidle\n"
         + kDoorOpen + "tap dor1.dor.m9\nidle\ntap dor1.Down_btn\nidle\n"
         "tap Right_btn\nidle\ntap Right_btn\nidle\nexpect root.label f2\ntap dor3.dor.m7\nidle\n"
         "wait 5000\ntap pause_btn\nbackground\nrelaunch\n" + kPastSplash +
         "expect loadbtn.frame 2\ntap loadbtn\nexpect root.label f2\nexpect held 62,33\n"
         "expect dor3.dor.m7.frame 2\nexpect Right_btn.visible false\nexpect Left_btn.visible false\n"
         "expect Up_btn.visible false\nexpect dor3.Down_btn.visible true\nexpect field gametimePause false\n"
         "expect pause_btn.frame 1\nexpect pauseBg.visible false\nexpect flag key3_hit true\n");
    int saved = shell().clock().timerunss;
    double countdown = shell().ads().timeCnt;
    EXPECT_GE(saved, 5);
    EXPECT_EQ(shell().clock().score, 7 * saved);
    play("wait 1000\n");
    EXPECT_EQ(shell().clock().timerunss, saved + 1);
    EXPECT_EQ(shell().ads().timeCnt, countdown - 1);
    play("expect text timer_txt 00:" + std::string(saved + 1 < 10 ? "0" : "") + std::to_string(saved + 1) + "\n");
    EXPECT_EQ(shell().bar().icon(62)->y, shell().bar().slot(0)->y);
}

// Saved in the middle of an animation: the flag was set at the press, so the game goes on after it.
TEST_F(GameTest, SavedRightAfterAPressContinuesAtTheEndOfTheAnimation) {
    launch();
    play(std::string(kPastSplash) + kToMain + "tap dor1.dor.m3\nidle\ntap dor1.dor.m3.@_12wSymbol13_81.cc\nwait 100\n");
    ASSERT_TRUE(shell().nav().inputLocked()) << "the lid is still opening";
    play("background\nrelaunch\n" + std::string(kPastSplash) +
         "tap loadbtn\nexpect root.label main\nexpect dor1.dor.m3.frame 2\n"
         "expect dor1.dor.m3.@_12wSymbol13_81.label a3\nexpect dor1.dor.m3.@_12wSymbol13_81.gum.visible true\n");
    EXPECT_FALSE(shell().nav().inputLocked());
    play("tap dor1.dor.m3.@_12wSymbol13_81.gum\nidle\nexpect held 61\n");
}

TEST_F(GameTest, NewGameDeletesTheSaveAndAFinishedGameIsStillOffered) {
    launch();
    play(std::string(kPastSplash) + kToMain + "background\nforeground\n");
    ASSERT_TRUE(recordOnDevice());
    play("relaunch\n" + std::string(kPastSplash) + "tap play_btn\n");
    EXPECT_FALSE(recordOnDevice()) << "deleted before the instructions show";
    play("expect root.label instrcutionpage\nrelaunch\n" + std::string(kPastSplash) + "expect loadbtn.frame 1\n");
    // A game saved on the end screen is offered like any other.
    play("tap play_btn\ntap next_btns\n");
    shell().allremovedfuns();
    shell().root().gotoAndStop("finalpages");
    play("background\nrelaunch\n" + std::string(kPastSplash) + "expect loadbtn.frame 2\n");
}

// A new game where the old save cannot be deleted (a read-only folder): the abandoned game is not
// offered again, after a relaunch either, and the failure is one log line; the new game's first save
// that succeeds takes its place.
TEST_F(GameTest, ANewGameThatCannotDeleteTheOldSaveNeverOffersItAgain) {
    using Step = rt::Store::Step;
    launch();
    play(std::string(kPastSplash) + kToMain + "background\nrelaunch\n" + kPastSplash + "expect loadbtn.frame 2\n");
    state::MyVar::so().setFaultHook([](Step s) { return s == Step::Delete; });
    rtt::LogCapture log;
    play("tap play_btn\nexpect root.label instrcutionpage\n");
    EXPECT_EQ(log.count("could not be deleted"), 1);
    EXPECT_TRUE(recordOnDevice());
    play("relaunch\n" + std::string(kPastSplash) + "expect loadbtn.frame 1\n");
    EXPECT_EQ(log.count("store "), 1) << "the emptied record reads as nothing, silently";
    play(std::string(kToMain) + kDoorOpen + "background\nrelaunch\n" + kPastSplash +
         "expect loadbtn.frame 2\ntap loadbtn\nexpect root.label main\nexpect flag key3_hit true\n");
}

// A save folder that cannot be made (its path runs through a regular file): the game plays on, each
// save fails, and that is said once.
TEST_F(GameTest, SavesThatCannotBeWrittenAreLoggedOnce) {
    std::filesystem::create_directories(saveDir);
    std::ofstream(saveDir / "file") << "not a folder";
    saveDir = saveDir / "file" / "save";
    rtt::LogCapture log;
    launch();
    play(std::string(kPastSplash) + kDoorOpen + kToMain +
         "background\nforeground\ntap Right_btn\nidle\nbackground\nforeground\n"
         "tap Left_btn\nidle\nbackground\nforeground\nexpect root.label main\n");
    EXPECT_EQ(log.count("could not be written"), 1) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(log.count("store "), 1);
    play("relaunch\n" + std::string(kPastSplash) + "expect loadbtn.frame 1\n");
}

std::string rec(const std::string& data) { return R"({"store":1,"data":{)" + data + "}}"; }
std::string utf16(const std::string& text) {
    std::string out = "\xff\xfe";
    for (char ch : text) out += std::string{ch, '\0'};
    return out;
}
const std::string kDeep = std::string(5000, '[') + std::string(5000, ']');

// A damaged or hand-edited save that cannot be continued: no continue is offered, one line says
// why (besides a line for each kind of value dropped), and a new game started over it, played into
// the first room and saved, is a fresh one: in the dumped state and in the record it saves.
TEST_F(GameTest, DamagedOrEditedSaveThatCannotBeContinuedIsRefusedCleanly) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"store\":1,\"data\":{\"lastFrame\":6,"},
        {"empty file", ""},
        {"UTF-16", utf16(rec(R"("lastFrame":4,"timeCnt":300)"))},
        {"no store format", R"({"data":{"lastFrame":4,"timeCnt":300}})"},
        {"another store format", R"({"store":2,"data":{"lastFrame":4,"timeCnt":300}})"},
        {"lastFrame on no room view, with keys of nothing the game keeps",
         rec(R"("lastFrame":12,"gum_taken":true,"array":[61],"junk":)" + kDeep)},
        {"lastFrame of the wrong type", rec(R"("lastFrame":"f2")")},
        {"lastFrame not whole", rec(R"("lastFrame":5.5)")},
        {"newer format", rec(R"("lastFrame":5,"formatVersion":9)")},
        {"format version of the wrong type", rec(R"("lastFrame":5,"formatVersion":"1")")},
        {"NaN", rec(R"("lastFrame":4,"timeCnt":NaN)")},
        {"infinity", rec(R"("lastFrame":4,"timeCnt":Infinity)")},
        {"a number beyond any double", rec(R"("lastFrame":4,"timeCnt":-1e400)")},
        {"larger than any real save", rec(R"("lastFrame":4,"timeCnt":300,"junk":")" + std::string(2 << 20, 'x') + "\"")},
    };
    struct NewGame {
        std::string dump;
        std::map<std::string, rt::Value> saved;
        bool operator==(const NewGame&) const = default;
    };
    auto newGame = [&] {
        play("tap play_btn\ntap next_btns\nexpect root.label main\nwait 3000\nbackground\n");
        return NewGame{dumpState(shell()), rt::Store(saveDir, "9qe").data()};
    };
    launch();
    play(kPastSplash);
    const NewGame fresh = newGame();
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        std::ofstream(saveDir / "9qe.json", std::ios::binary) << file;
        rtt::LogCapture log;
        play(std::string("relaunch\n") + kPastSplash + "expect loadbtn.frame 1\ntap loadbtn\nexpect root.label playpage\n");
        EXPECT_EQ(log.count("; starting empty") + log.count("; no continue"), 1) << ::testing::PrintToString(log.lines);
        EXPECT_TRUE(newGame() == fresh) << "a new game over it is a fresh one";
    }
}

// A hand-edited save that can be continued: values that cannot be trusted take a new game's value,
// the rest is kept.
TEST_F(GameTest, DamagedOrEditedSaveContinuesWithWhatCanBeTrusted) {
    struct Case {
        const char* what;
        std::string file;  // the record as it lies on the device
        const char* afterContinue;
    };
    const Case cases[] = {
        {"a byte-order mark", "\xef\xbb\xbf" + rec(R"("lastFrame":4,"timeCnt":300,"gum_taken":true)"),
         "expect flag gum_taken true\n"},
        {"a key twice: the last one counts", rec(R"("lastFrame":12,"lastFrame":4,"timeCnt":300)"),
         "expect flag lastFrame 4\n"},
        {"ids outside 1..67 and twice", rec(R"("lastFrame":4,"timeCnt":300,"array":[61,0,68,61,-3,9],)"
             R"("gum_taken":true,"battery1_taken":true)"),
         "expect held 61,9\n"},
        {"a fractional id drops only itself", rec(R"("lastFrame":4,"timeCnt":300,"array":[61,9.5,8.0],)"
             R"("gum_taken":true,"key1_taken":true)"),
         "expect held 61,8\n"},
        {"whole numbers written as doubles", rec(R"("lastFrame":4.0,"timeCnt":300,"TopCount":3.0)"),
         "expect flag TopCount 3\n"},
        {"huge numbers", rec(R"("lastFrame":4,"timeCnt":1e300,"TopCount":99999999999999999999999,)"
                             R"("timerunss":9223372036854775807,"score":-1e308,"array":[18446744073709551615,61,-1e300],"gum_taken":true)"),
         "expect flag TopCount 0\nexpect field timerunss 0\nexpect field score 0\nexpect field timeCnt 420\n"
         "expect held 61\n"},
        {"held list of the wrong type", rec(R"("lastFrame":4,"timeCnt":300,"array":"61,9","gum_taken":true)"),
         "expect held \nexpect flag gum_taken true\n"},
        {"held list nested deep", rec(R"("lastFrame":4,"timeCnt":300,"gum_taken":true,"array":[61,)" + kDeep + "]"), "expect held 61\n"},
        {"wrong types fall back, the rest stays",
         rec(R"("lastFrame":4,"timeCnt":"300","gum_taken":1,"click1":true,"TopCount":"3","HitClip":null,)"
             R"("gameStatus":"no","array":{"61":true})"),
         "expect flag gum_taken false\nexpect flag click1 true\nexpect flag TopCount 0\nexpect held \n"
         "expect field timeCnt 420\n"},
        {"negative counters", rec(R"("lastFrame":4,"timeCnt":300,"RoundCount":-2,"TopCount":-1,"timerunss":-5,"score":-35)"),
         "expect flag RoundCount 0\nexpect flag TopCount 0\nexpect field timerunss 0\nexpect field score 0\n"},
        {"score that is not seven a second", rec(R"("lastFrame":4,"timeCnt":300,"timerunss":10,"score":99999)"),
         "expect field score 70\n"},
        {"countdown out of range", rec(R"("lastFrame":4,"timeCnt":-40)"), "expect field timeCnt 420\n"},
        {"more seconds than the clock can reach", rec(R"("lastFrame":4,"timeCnt":300,"timerunss":2e9,"score":14e9)"),
         "expect field timerunss 0\nexpect field score 0\nwait 1000\nexpect field score 7\n"},
        {"a close-up hit marked with none open", rec(R"("lastFrame":4,"timeCnt":300,"HitClip":true,"TopCount":0)"),
         "expect flag HitClip false\n"},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        std::ofstream(saveDir / "9qe.json", std::ios::binary) << c.file;
        play(std::string("relaunch\n") + kPastSplash + "expect loadbtn.frame 2\ntap loadbtn\nexpect root.label main\n" +
             c.afterContinue);
    }
}

// Every truncation of a real save (a write cut short by something other than this game) is refused
// with one line, never half applied; the whole file continues.
TEST_F(GameTest, EveryTruncationOfARealSaveIsRefusedWithOneLine) {
    launch();
    play(std::string(kPastSplash) + kToMain + "tap dor1.dor.stick\nidle\ntap dor1.dor.ladder\nidle\n"
         "tap dor1.dor.m3\nidle\nwait 4000\nbackground\n");
    const std::string whole = onDevice(saveDir / "9qe.json");
    ASSERT_GT(whole.size(), 1000u);
    const auto cut = temp->path() / "cut";
    std::filesystem::create_directories(cut);
    std::ofstream(cut / "9qe.json", std::ios::binary) << whole;
    for (size_t n = whole.size(); n-- > 0;) {
        std::filesystem::resize_file(cut / "9qe.json", n);
        rtt::LogCapture log;
        rt::Store s(cut, "9qe");
        const bool offered = state::readSaveRecord(s, shell().fields()).verdict == state::Reading::Verdict::Continue;
        if (offered || s.size() != 0 || log.lines.size() != 1 || log.count("damaged (not valid JSON)") != 1) {
            ADD_FAILURE() << "cut at " << n << " of " << whole.size() << ": " << ::testing::PrintToString(log.lines);
            break;
        }
    }
    play("relaunch\n" + std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\nexpect held 62,33\n");
}

// A key of nothing the game keeps (left by an older version, or added by hand) is dropped once the
// record is applied, so later saves do not write it again.
TEST_F(GameTest, KeysOfNothingTheGameKeepsAreNotSavedAgain) {
    writeRecord({{"lastFrame", 4}, {"timeCnt", 300.0}, {"junk", std::string(100000, 'x')}, {"oldFlag", true}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\nbackground\n");
    rt::Store onDevice(saveDir, "9qe");
    EXPECT_EQ(onDevice.get("junk"), nullptr);
    EXPECT_EQ(onDevice.get("oldFlag"), nullptr);
    EXPECT_NE(onDevice.get("lastFrame"), nullptr);
    EXPECT_LT(onDevice.size(), 10000u);
}

// A held list full of faults: one log line for each kind of fault, with its count, and the list
// keeps what can be trusted.
TEST_F(GameTest, AHeldListFullOfFaultsLogsOneLineForEachKind) {
    rt::IntList ids{61};
    for (int k = 0; k < 20000; ++k) {
        ids.push_back(61);
        ids.push_back(1000 + k);
    }
    writeRecord({{"lastFrame", 4}, {"timeCnt", 300.0}, {"array", ids}});
    rtt::LogCapture log;
    launch();
    play(std::string(kPastSplash) + "expect loadbtn.frame 2\ntap loadbtn\nexpect held 61\n");
    EXPECT_EQ(log.count("'array'"), 2);
    EXPECT_EQ(log.count("holds 20000 values outside 1 to 67 (the first: 1000); dropped"), 1);
    EXPECT_EQ(log.count("holds 20000 repeats of a value it already holds (the first: 61); each kept once"), 1);
}

// Away within the 10 ms of opening a close-up: the game continues with none open, so the ladder,
// which needs the room clear, can still be set up.
TEST_F(GameTest, SavedWhileACloseUpOpensContinuesWithNoneOpen) {
    writeRecord({{"lastFrame", 4}, {"array", rt::IntList{62}}, {"timeCnt", 300.0}});
    launch();
    play(std::string(kPastSplash) + "tap loadbtn\nidle\ntap dor1.dor.m3\nexpect flag HitClip true\n"
         "expect flag TopCount 0\nbackground\n");
    ASSERT_NE(state::MyVar::so().get("HitClip"), nullptr);
    EXPECT_EQ(*state::MyVar::so().get("HitClip"), rt::Value(false)) << "saved with no close-up open";
    play(std::string("relaunch\n") + kPastSplash +
         "tap loadbtn\nidle\nexpect flag HitClip false\nexpect flag TopCount 0\n"
         "drag pannals.content.md62 dor1.dor.box.hit\nexpect flag ladder_hit true\n");
}

// A failure at any step of writing the save leaves a record on the device that loads: the previous
// one, or the new one once the rename has happened.
TEST_F(GameTest, FailedSaveAtAnyStepKeepsAWholeRecord) {
    using Step = rt::Store::Step;
    const std::pair<Step, int> steps[] = {{Step::Open, 4}, {Step::Write, 4},  {Step::Sync, 4},
                                          {Step::Close, 4}, {Step::Rename, 4}, {Step::SyncDir, 5}};
    for (auto [failing, lands] : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        std::filesystem::remove_all(saveDir);
        launch();
        play(std::string(kPastSplash) + kDoorOpen + kToMain + "background\nforeground\n");
        std::string before = onDevice(saveDir / "9qe.json");
        state::MyVar::so().setFaultHook([fails = failing](Step s) { return s == fails; });
        play("tap Right_btn\nidle\nexpect root.label f1\nbackground\n");
        state::MyVar::so().setFaultHook(nullptr);
        if (lands == 4) { EXPECT_EQ(onDevice(saveDir / "9qe.json"), before); }
        for (const auto& e : std::filesystem::directory_iterator(saveDir))
            EXPECT_EQ(e.path().filename(), "9qe.json") << "no temporary file left behind";
        play("relaunch\n" + std::string(kPastSplash) + "tap loadbtn\nexpect flag lastFrame " + std::to_string(lands) + "\n");
    }
}

}  // namespace
