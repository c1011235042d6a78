// How far a save record is trusted: every saved value comes back as it was written, a value the game
// adds is saved and checked without a second list, and a record that damage or an edit has made
// contradict itself is refused, kept aside and told to the player, never continued half right.
#include <fstream>
#include <random>

#include "../app/game_fixture.h"
#include "../runtime/runtime_fixture.h"
#include "state/save_game.h"
#include "state/save_record.h"

namespace {

using Verdict = state::Reading::Verdict;
using Record = std::map<std::string, rt::Value>;

const char* kRefusedNote = "The saved game could not be read, so it cannot be continued.";

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveTrust : public GameTest {
protected:
    // A real game: in the first room with the stick and the ladder held, four seconds played, then
    // away, which saves it.
    void saveARealGame() {
        launch();
        play(std::string(kPastSplash) + kToMain + "tap dor1.dor.stick\nidle\ntap dor1.dor.ladder\nidle\n"
             "wait 4000\nbackground\n");
    }
    Record onDevice() const { return rt::Store(saveDir, "9qe").data(); }
    // Edits the record on the device as something other than the game would: the game is closed
    // first (it holds the folder), and the edit keeps the checksum right, so only the record's own
    // checks can find it.
    void edit(const std::function<void(Record&)>& change) {
        driver.reset();
        game.reset();
        Record r = onDevice();
        change(r);
        rt::Store s(saveDir, "9qe");
        s.clear();
        for (const auto& [k, v] : r) s.set(k, v);
        ASSERT_TRUE(s.flush());
    }
};

// Every saved field, set to a value a new game does not have, comes back the same after the game
// went to the background, was started again and continued; so does every other saved value.
TEST_F(SaveTrust, EverySavedValueRoundTripsThroughARelaunch) {
    const std::map<std::string, rt::Value> fields = {
        {"timeCnt", 123.5}, {"timerunss", 50}, {"score", 350}, {"gameStatus", true}, {"array", rt::IntList{33, 62}},
        {"hintsTaken", 4},
    };
    saveARealGame();
    play("foreground\n");
    for (const auto& f : shell().fields().all()) {
        if (f.saved != state::FieldTable::Saved::Yes) continue;
        SCOPED_TRACE(f.name);
        auto it = fields.find(f.name);
        ASSERT_NE(it, fields.end()) << "a saved field this test does not carry";
        ASSERT_NE(it->second, f.zero);
        ASSERT_TRUE(f.set(it->second));
    }
    play("background\n");
    const Record written = onDevice();
    play("relaunch\n" + std::string(kPastSplash) + "tap loadbtn\nexpect root.label main\n");
    for (const auto& [name, value] : fields) {
        SCOPED_TRACE(name);
        ASSERT_NE(shell().fields().find(name), nullptr);
        EXPECT_EQ(shell().fields().find(name)->get(), value);
    }
    play("background\n");
    const Record again = onDevice();
    for (const auto& [key, value] : written) {
        auto it = again.find(key);
        EXPECT_TRUE(it != again.end() && it->second == value) << key << " did not come back";
    }
    EXPECT_EQ(again.size(), written.size());
}

// A value a subsystem adds to the field table, marked saved with its check, is written, read back,
// checked and required in a complete record, with nothing else to edit.
TEST(SavedField, ANewFieldNeedsOnlyItsOwnDeclaration) {
    TempFolder temp("escape-field");
    state::MyVar::initialise();
    state::MyVar::setStoreFolder(temp.path());
    state::MyVar::lastFrame = 4;
    int extra = 7;
    state::FieldTable fields;
    fields.add("extra", extra, state::FieldTable::Saved::Yes, {0, 10});
    state::PlayState playing;
    playing.once = true;
    state::SaveGame save(fields, playing);
    save.saveFun();
    ASSERT_NE(state::MyVar::so().get("extra"), nullptr);
    extra = 0;
    state::MyVar::closeStore();
    ASSERT_TRUE(save.loadFun());
    EXPECT_EQ(extra, 7);
    EXPECT_TRUE(state::knownKey("extra", fields));

    rtt::LogCapture log;
    state::MyVar::so().set("extra", 11);
    EXPECT_EQ(state::readSaveRecord(state::MyVar::so(), fields).record.at("extra"), rt::Value(0));
    EXPECT_EQ(log.count("'extra' is not a whole number from 0 to 10; taken as 0"), 1);
    state::MyVar::so().erase("extra");
    EXPECT_EQ(state::readSaveRecord(state::MyVar::so(), fields).verdict, Verdict::Refused);
    EXPECT_EQ(log.count("lacks 1 value it always holds (the first: 'extra')"), 1);
    state::MyVar::closeStore();
    state::MyVar::setStoreFolder({});
    state::MyVar::initialise();
}

// Records that damage or an edit left self-contradictory, with a checksum that matches: each is
// refused, moved aside for the player, and the title says so instead of offering Continue; a new
// game then plays over it and the kept copy stays.
TEST_F(SaveTrust, ARecordThatContradictsItselfIsRefusedKeptAndTold) {
    struct Case {
        const char* what;
        std::function<void(Record&)> change;
        const char* line;
    };
    auto rename = [](const char* from, const char* to) {
        return [=](Record& r) {
            r[to] = r.at(from);
            r.erase(from);
        };
    };
    const Case cases[] = {
        {"a taken flag renamed (the stick would lie in the room while held)", rename("stick_taken", "stick_takeo"),
         "lacks 1 value it always holds (the first: 'stick_taken')"},
        {"the held list renamed (the stick and the ladder lost)", rename("array", "arrby"),
         "lacks 1 value it always holds (the first: 'array')"},
        {"an item held that was never taken", [](Record& r) { r["stick_taken"] = false; },
         "'array' holds item 33, which was never given"},
        {"an item held that was used already", [](Record& r) { r["ladder_hit"] = true; },
         "'array' holds item 62, which was used already"},
        {"an item used but never taken", [](Record& r) { r["gum1_hit"] = true; },
         "'array' has item 50 used but never taken ('gum1_hit' without 'gum1_taken')"},
        {"a newer version of the game", [](Record& r) { r[state::kVersionKey] = state::kFormatVersion + 1; },
         "format version not understood"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saveDir);
        saveARealGame();
        edit(c.change);
        const std::string edited = contentOf(saveDir / "9qe.json");
        rtt::LogCapture log;
        launch();
        play(std::string(kPastSplash) + "expect loadbtn.frame 1\nexpect text save_note_txt " + kRefusedNote + "\n");
        EXPECT_EQ(log.count(c.line), 1) << ::testing::PrintToString(log.lines);
        EXPECT_FALSE(recordOnDevice());
        EXPECT_EQ(contentOf(saveDir / "9qe.json.damaged"), edited);
        play(std::string(kToMain) + "background\n");
        EXPECT_TRUE(recordOnDevice());
        EXPECT_EQ(contentOf(saveDir / "9qe.json.damaged"), edited) << "the kept copy stays";
    }
}

// One byte of a real save changed anywhere, a thousand times: the record is refused, or continues
// as exactly the game that was saved; never as another one.
TEST_F(SaveTrust, AnyChangedByteIsRefusedOrChangesNothing) {
    saveARealGame();
    const std::string whole = contentOf(saveDir / "9qe.json");
    const auto original = state::readSaveRecord(rt::Store(saveDir, "9qe"), shell().fields(), true);
    ASSERT_EQ(original.verdict, Verdict::Continue);
    const auto flipped = temp->path() / "flipped";
    std::filesystem::create_directories(flipped);
    std::mt19937 random(24);
    int refused = 0;
    for (int n = 0; n < 1000; ++n) {
        std::string text = whole;
        const size_t at = random() % text.size();
        text[at] = static_cast<char>(text[at] ^ (1 + random() % 255));
        std::ofstream(flipped / "9qe.json", std::ios::binary | std::ios::trunc) << text;
        rtt::LogCapture quiet;
        const auto reading = state::readSaveRecord(rt::Store(flipped, "9qe"), shell().fields(), true);
        if (reading.verdict != Verdict::Continue) {
            ++refused;
            continue;
        }
        if (reading.record != original.record) {
            ADD_FAILURE() << "byte " << at << " changed the game: " << text.substr(at > 20 ? at - 20 : 0, 40);
            break;
        }
    }
    EXPECT_GT(refused, 900) << "nearly every change is found";
}

// Giving an item that is already held holds it once, with a line: nothing in the bar is doubled.
TEST_F(SaveTrust, AnItemAlreadyHeldIsNotGivenTwice) {
    saveARealGame();
    rtt::LogCapture log;
    shell().bar().subtakeInv(33);
    play("idle\nexpect held 62,33\n");
    EXPECT_EQ(log.count("item 33 is held already; not given twice"), 1);
}

// A save that cannot be read just now (an I/O error) is neither offered nor touched: a new game over
// it plays without saving, and the title says so.
TEST_F(SaveTrust, ASaveThatCannotBeReadIsLeftAsItIs) {
    saveARealGame();
    const std::string before = contentOf(saveDir / "9qe.json");
    play("relaunch\n");
    state::MyVar::so().setFaultHook([](rt::Store::Step s) { return s == rt::Store::Step::Read; });
    state::MyVar::so().reload();
    play(std::string(kPastSplash) + "expect loadbtn.frame 1\nexpect text save_note_txt The saved game cannot be read "
         "just now. It is left as it is, and this game will not be saved.\n" + kToMain + "background\nforeground\n");
    EXPECT_EQ(contentOf(saveDir / "9qe.json"), before);
    EXPECT_FALSE(std::filesystem::exists(saveDir / "9qe.json.damaged"));
}

// A second copy of the game on a save folder the first one holds reads the save but never writes it,
// and says so on the title.
TEST_F(SaveTrust, ASecondCopyOfTheGameDoesNotSaveOverTheFirst) {
    saveARealGame();
    driver.reset();
    game.reset();
    const std::string before = contentOf(saveDir / "9qe.json");
    rt::Store first(saveDir, "9qe");
    ASSERT_TRUE(first.holdFolder());
    launch();
    play(std::string(kPastSplash) + "expect loadbtn.frame 2\nexpect text save_note_txt The game is already open "
         "elsewhere: this copy will not be saved.\ntap play_btn\ntap next_btns\nbackground\n");
    EXPECT_EQ(contentOf(saveDir / "9qe.json"), before);
}

}  // namespace
