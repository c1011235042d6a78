// What the program writes where: the state dump alone on standard output, the log on standard error,
// whatever the save folder holds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/temp_folder.h"

namespace {

struct Output {
    int rc = -1;
    std::string out;
    std::vector<std::string> errLines;
};

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the program headless on `script` in `saveDir`, standard output and standard error apart.
Output runScript(const TempFolder& temp, const std::string& script, const std::filesystem::path& saveDir,
                 const std::string& options = "") {
    const auto scriptFile = temp.path() / "script.txt", errFile = temp.path() / "stderr.txt";
    std::ofstream(scriptFile) << script;
    const std::string cmd = "env SDL_VIDEODRIVER=dummy " + std::string(ESCAPE_BINARY) + " --headless --dump-state --script " +
                            scriptFile.string() + " --save-dir " + saveDir.string() + " " + options + " 2>" +
                            errFile.string();
    Output r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream err(readAll(errFile));
    for (std::string line; std::getline(err, line);) r.errLines.push_back(line);
    return r;
}

// A save that the game refuses with a warning, from a small damaged file to one of 100 MB: the title
// offers no continue, the warning and where the file was moved aside are a line each on standard
// error, and standard output is the dump.
TEST(Program, WarningsGoToStandardErrorAndTheDumpStaysJson) {
    struct Case {
        const char* what;
        std::string file;
        const char* warning;
    };
    const std::string head = R"({"store":1,"data":{"lastFrame":5,"junk":")";
    const Case cases[] = {
        {"cut short", R"({"store":1,"data":{"lastFrame":5,)", "damaged (not valid JSON)"},
        {"no room view", R"({"store":1,"data":{"lastFrame":40}})", "no room view to continue on"},
        {"100 MB", head + std::string(100'000'000, 'x') + "\"}}", "larger than 1 MiB"},
    };
    TempFolder temp("escape-output");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto saveDir = temp.path() / "save";
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        std::ofstream(saveDir / "9qe.json", std::ios::binary) << c.file;
        Output r = runScript(temp, "wait 17000\nexpect loadbtn.frame 1\n", saveDir);
        EXPECT_EQ(r.rc, 0);
        ASSERT_EQ(r.errLines.size(), 2u) << r.out.substr(0, 500);
        EXPECT_NE(r.errLines[0].find(c.warning), std::string::npos) << r.errLines[0];
        EXPECT_NE(r.errLines[1].find("moved aside to"), std::string::npos) << r.errLines[1];
        const auto dump = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << r.out.substr(0, 500);
        EXPECT_TRUE(dump.contains("MyVar") && dump.contains("shell"));
    }
}

// --audio-out writes the run's mix on the game's clock: as long as the run, silent through the
// splash and the title, heard once the first room's tone and a step's sound play.
TEST(Program, AudioOutWritesTheMixOfTheRunOnTheGamesClock) {
    TempFolder temp("escape-audio-out");
    const auto wav = temp.path() / "run.wav";
    const Output r = runScript(temp,
                               "wait 17000\ntap stage.ad_interstitial.close\ntap play_btn\ntap next_btns\n"
                               "wait 1000\ntap dor1.dor.stick\nwait 2000\n",
                               temp.path() / "save", "--audio-out " + wav.string());
    ASSERT_EQ(r.rc, 0);
    const std::string bytes = readAll(wav);
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(k)]);
        return v;
    };
    const uint32_t rate = u32(24), samples = u32(40) / 2;
    EXPECT_EQ(rate, 22050u);
    EXPECT_NEAR(samples / double(rate), 20.0, 0.1) << "the script's 20 s of game time";
    auto peak = [&](double fromS, double toS) {
        int best = 0;
        for (size_t i = size_t(fromS * rate); i < size_t(toS * rate) && i < samples; ++i) {
            const auto lo = static_cast<unsigned char>(bytes[44 + 2 * i]), hi = static_cast<unsigned char>(bytes[45 + 2 * i]);
            best = std::max(best, std::abs(int(static_cast<int16_t>(lo | hi << 8))));
        }
        return best;
    };
    EXPECT_EQ(peak(0, 16.9), 0) << "the splash and the title are silent";
    EXPECT_GT(peak(18, 20), 1000) << "the room and the stick taken are heard";
}

}  // namespace
