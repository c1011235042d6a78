// What a player hears, measured in the mix of a headless run (the recording on the game's clock):
// a step's sound follows the step; every sound stops at the background, at the walkthrough offer and
// at the offline popup and none comes back; the pause leaves them playing; the mute switch and the
// volume are the player's and hold from a launch's first sound; a sound file that cannot be played
// is named once and the rest plays on.
#include <fstream>

#include "../runtime/runtime_fixture.h"
#include "game_fixture.h"
#include "platform/recorded_audio.h"

namespace {

// The quiet room tone stays below this peak at any volume; the sound of a step goes above it.
constexpr double kStepPeak = 0.08;

class SoundTest : public GameTest {
protected:
    platform::RecordedAudio audio;
    GameOptions heard() {
        GameOptions o = options();
        o.sound = &audio;
        return o;
    }
    void TearDown() override {
        GameTest::TearDown();  // the game goes before the device it plays through
    }
    // The loudest sample of the mix in the last `ms` (or between two times of the recording).
    double peakBetween(double fromMs, double toMs) const {
        const auto& s = audio.samples();
        const auto at = [&](double ms) {
            return std::min(s.size(), static_cast<size_t>(std::max(0.0, ms) * platform::RecordedAudio::kRate / 1000));
        };
        int peak = 0;
        for (size_t i = at(fromMs); i < at(toMs); ++i) peak = std::max(peak, std::abs(int(s[i])));
        return peak / 32768.0;
    }
    double peakOfLast(double ms) const { return peakBetween(audio.nowMs() - ms, audio.nowMs()); }
    double loudnessOfLast(double ms) const { return audio.loudness(audio.nowMs() - ms, audio.nowMs()); }
    // Into the first room with its tone playing, and the gum box zoomed in (its lid is a press away).
    void toGumBox() {
        launch(heard());
        play(std::string(kPastSplash) + kToMain + "tap dor1.dor.m3\nidle\nwait 1000\n");
    }
    static constexpr const char* kOpenGumBox = "tap dor1.dor.m3.@_12wSymbol13_81.cc\n";
};

TEST_F(SoundTest, AStepsSoundFollowsIt) {
    toGumBox();
    EXPECT_GT(loudnessOfLast(500), 0) << "the room's tone plays";
    EXPECT_LT(peakOfLast(1000), kStepPeak) << "nothing but the tone before the step";
    play(kOpenGumBox);
    play("wait 100\n");
    EXPECT_GT(peakOfLast(100), kStepPeak) << "the lid's sound in the frames after the press";
}

// Going to the background, the walkthrough offer and the offline popup each stop every sound, the
// room's looped tone with the rest, and nothing starts it again: the mix stays exactly silent.
TEST_F(SoundTest, EverySoundStopsWhereTheGameMustBeSilentAndNoneComesBack) {
    struct Case {
        const char* what;
        const char* silences;
        const char* after;  // what follows while it must stay silent
    };
    const Case cases[] = {
        {"background", "background\n", "wait 2000\nforeground\nwait 2000\n"},
        // The lid's opening holds the input: the offer's button is pressed once it is open.
        {"walkthrough offer", "idle\ntap walk_btn\nexpect watch_vid.visible true\n", "wait 2000\n"},
        {"offline popup", "online\nwait 1000\noffline\nwait 2000\nexpect popUp.visible true\n", "wait 2000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toGumBox();
        play(kOpenGumBox);
        play("wait 50\n");
        ASSERT_GT(peakOfLast(50), kStepPeak) << "the lid is heard, over the room's tone";
        play(c.silences);
        const double from = audio.nowMs();
        play(c.after);
        EXPECT_EQ(peakBetween(from, audio.nowMs()), 0) << c.what;
        EXPECT_TRUE(game->runtime().sounds().playing().empty());
        driver.reset();
        game.reset();
    }
}

TEST_F(SoundTest, ThePauseLeavesTheSoundsPlaying) {
    toGumBox();
    play("tap pause_btn\nexpect pauseBg.visible true\nwait 3000\n");
    EXPECT_GT(loudnessOfLast(2500), 0) << "the room's tone plays on under the pause";
}

// Muted on the title: the room is silent, and after a relaunch the first sound of the launch is too.
// The volume's steps are heard as steps.
TEST_F(SoundTest, TheMuteSwitchAndTheVolumeAreHeardAndKept) {
    launch(heard());
    play(std::string(kPastSplash) + "expect mute_btn.frame 1\ntap mute_btn\nexpect mute_btn.frame 2\n" + kToMain +
         "wait 2000\n" + std::string("tap dor1.dor.m3\nidle\n") + kOpenGumBox + "wait 500\n");
    EXPECT_EQ(peakOfLast(2500), 0);
    play("relaunch\n" + std::string(kPastSplash) + "expect mute_btn.frame 2\n" + kToMain + "wait 1000\n");
    EXPECT_EQ(peakOfLast(1000), 0) << "muted from the launch's first sound";
    // Unmuted in the pause overlay: the tone is heard at each volume step, louder at each.
    play("tap pause_btn\ntap pauseBg.mute_btn\nexpect pauseBg.mute_btn.frame 1\n"
         "expect pauseBg.volume_btn.frame 3\n");
    std::vector<double> levels;
    for (int step = 0; step < state::PlayerSettings::kVolumeSteps; ++step) {
        play("tap pauseBg.volume_btn\nwait 2000\n");  // 3 -> 4, then 1, 2, 3
        levels.push_back(loudnessOfLast(2000));
    }
    EXPECT_GT(levels[0], levels[3]) << "the loudest step is louder than the one below it";
    EXPECT_GT(levels[3], levels[2]);
    EXPECT_GT(levels[2], levels[1]);
    EXPECT_GT(levels[1], 0) << "the quietest step is still heard";
}

// A sound file missing and another damaged: one log line names each, those sounds stay silent, and
// the others play on.
TEST_F(SoundTest, ASoundFileMissingOrDamagedIsNamedOnceAndTheGamePlaysOn) {
    const auto sounds = temp->path() / "sounds";
    std::filesystem::copy(std::filesystem::path(ESCAPE_ASSET_DIR) / "sounds", sounds);
    std::filesystem::remove(sounds / "room_main.wav");
    std::ofstream(sounds / "box.wav", std::ios::trunc) << "RIFF not really a wave file";
    GameOptions o = heard();
    o.soundDir = sounds;
    rtt::LogCapture log;
    launch(o);
    play(std::string(kPastSplash) + kToMain + "wait 1000\n");
    EXPECT_EQ(peakOfLast(1000), 0) << "the room's tone is missing";
    play("tap dor1.dor.m3\nidle\n" + std::string(kOpenGumBox) + "wait 100\n");
    EXPECT_EQ(peakOfLast(100), 0) << "the lid's sound is damaged";
    play("idle\nwait 100\ntap dor1.dor.m3.@_12wSymbol13_81.gum\nwait 200\n");
    EXPECT_GT(peakOfLast(200), kStepPeak) << "taking the gum is heard";
    play("expect held 61\nrelaunch\n" + std::string(kPastSplash) + kToMain + "wait 500\n");
    EXPECT_EQ(log.count("room_main.wav"), 1) << "named once, however often it is asked for";
    EXPECT_EQ(log.count("box.wav"), 1);
}

}  // namespace
