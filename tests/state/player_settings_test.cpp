// The player's settings record: beside the save game, kept by a new game, read at every launch, and
// refused whole (the defaults, one log line) when it is damaged.
#include <fstream>

#include "../app/game_fixture.h"
#include "../runtime/runtime_fixture.h"

namespace {

using Values = state::PlayerSettings::Values;

class PlayerSettingsTest : public GameTest {
protected:
    std::filesystem::path file() const { return saveDir / "settings.json"; }
    state::PlayerSettings& settings() { return game->shell().settings(); }
    void writeSettings(const std::map<std::string, rt::Value>& data) {
        rt::Store s(saveDir, state::PlayerSettings::kRecordName);
        for (const auto& [k, v] : data) s.set(k, v);
        ASSERT_TRUE(s.flush());
    }
};

TEST_F(PlayerSettingsTest, ANewPlayerHasTheDefaultsAndNothingIsWrittenUntilAChange) {
    launch();
    EXPECT_EQ(settings().values(), Values{});
    EXPECT_EQ(settings().volume(), state::PlayerSettings::kVolumeSteps - 2);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// Changed, then a new game (which deletes the save game) and a relaunch: the settings hold.
TEST_F(PlayerSettingsTest, ChangesAreWrittenAtOnceAndANewGameKeepsThem) {
    launch();
    play(std::string(kPastSplash) + kToMain + "background\n");
    settings().setMuted(true);
    settings().setVolume(99);  // clamped to the loudest step
    settings().setLabels(true);
    const Values changed{true, true, state::PlayerSettings::kVolumeSteps - 1};
    EXPECT_EQ(settings().values(), changed);
    play("relaunch\n" + std::string(kPastSplash) + "tap play_btn\n");
    EXPECT_FALSE(recordOnDevice()) << "the new game deleted the save game";
    EXPECT_EQ(settings().values(), changed);
    play("relaunch\n");
    EXPECT_EQ(settings().values(), changed) << "read back from the device";
}

// A record that does not hold settings the game can use is refused whole: the defaults, one log line
// naming the file; the player's next change replaces it.
TEST_F(PlayerSettingsTest, ADamagedRecordGivesTheDefaultsWithOneLogLine) {
    struct Case {
        const char* what;
        std::map<std::string, rt::Value> data;
        const char* logged;
    };
    const Case cases[] = {
        {"volume out of range", {{"muted", true}, {"volume", 7}}, "volume is not a step"},
        {"volume not a number", {{"volume", std::string("loud")}}, "volume is not a step"},
        {"muted not a flag", {{"muted", 1}, {"volume", 1}}, "muted is not true or false"},
        {"labels not a flag", {{"labels", std::string("on")}}, "labels is not true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.data);
        rtt::LogCapture log;
        launch();
        EXPECT_EQ(settings().values(), Values{});
        EXPECT_EQ(log.count("settings.json"), 1);
        EXPECT_EQ(log.count(c.logged), 1);
        driver.reset();
        game.reset();
    }
    // Not a record at all: the store itself names the file once.
    std::filesystem::create_directories(saveDir);
    std::ofstream(file()) << "{ not json";
    rtt::LogCapture log;
    launch();
    EXPECT_EQ(settings().values(), Values{});
    EXPECT_EQ(log.count("settings.json"), 1);
    settings().setVolume(0);
    play("relaunch\n");
    EXPECT_EQ(settings().volume(), 0);
}

TEST_F(PlayerSettingsTest, AKnownRecordIsReadAndKeysMissingFromItTakeTheirDefaults) {
    writeSettings({{"muted", true}, {"future_key", 3}});
    launch();
    EXPECT_EQ(settings().values(), (Values{false, true, state::PlayerSettings::kDefaultVolume}));
}

// A second copy of the game, on a folder the first holds, uses its settings but never writes them.
TEST_F(PlayerSettingsTest, ASecondCopyOfTheGameDoesNotWriteTheSettings) {
    writeSettings({{"volume", 1}});
    rt::Store first(saveDir, "9qe");
    ASSERT_TRUE(first.holdFolder());
    launch();
    EXPECT_EQ(settings().volume(), 1);
    settings().setMuted(true);
    EXPECT_TRUE(settings().muted()) << "kept for this run";
    play("relaunch\n");
    EXPECT_FALSE(settings().muted());
}

}  // namespace
