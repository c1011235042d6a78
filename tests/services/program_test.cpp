// The program's settings for the simulated services: --unsupported takes services away, --no-fill
// makes the ad networks' loads answer with no ad; a name neither knows is a usage error.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "../app/game_fixture.h"

namespace {

// Runs the built program through a shell with SDL's dummy video driver, so no display is needed.
// Error output is merged into the returned text, which lets a test search it for a message. An
// exit code of -1 means that the pipe could not be opened or the program did not exit normally.
std::pair<int, std::string> run(const std::string& args) {
    std::string out;
    FILE* p = ::popen((std::string("SDL_VIDEODRIVER=dummy ") + ESCAPE_BINARY + " " + args + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int status = ::pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Past the splash no interstitial covers the title, and the first room shows no banner.
constexpr const char* kNoAds = "wait 17000\nexpect stage.ad_interstitial.visible false\n"
                               "tap play_btn\ntap next_btns\nwait 1000\nexpect stage.ad_banner.visible false\n";

class ProgramTest : public GameTest {
protected:
    // Runs the program headless on `script` with the options `args`.
    std::pair<int, std::string> runScript(const std::string& args, const std::string& script) {
        const auto file = temp->path() / "s.txt";
        std::ofstream(file) << script;
        return run(args + " --headless --fresh --save-dir " + saveDir.string() + " --script " + file.string());
    }
};

TEST_F(ProgramTest, NoFillOptionChoosesTheLoadsThatFail) {
    const std::string script = "wait 17000\nexpect stage.ad_interstitial.visible false\nexpect field RequestFilled false\n"
                               "tap play_btn\ntap next_btns\nwait 1000\nexpect stage.ad_banner.visible true\n";
    auto [rc, out] = runScript("--no-fill interstitial,video", script);
    EXPECT_EQ(rc, 0) << out;
    std::tie(rc, out) = runScript("", script);
    EXPECT_EQ(rc, 1) << "with every load filled the interstitial covers the title";
}

TEST_F(ProgramTest, UnsupportedOptionTakesTheAdsAway) {
    for (const char* args : {"--unsupported ads", "--unsupported video,ads,rating"}) {
        auto [rc, out] = runScript(args, kNoAds);
        EXPECT_EQ(rc, 0) << args << ": " << out;
    }
    auto [rc, out] = runScript("--unsupported video,push", kNoAds);
    EXPECT_EQ(rc, 1) << "with the ads supported the interstitial covers the title";
}

// Every name of a list is checked whole: a name that only holds a known one is refused too.
TEST_F(ProgramTest, ANameNeitherListKnowsIsAUsageError) {
    const std::pair<const char*, const char*> cases[] = {
        {"--unsupported bogus", "--unsupported: bogus not in {ads,video,push,rating}"},
        {"--unsupported ads,videos", "--unsupported: videos not in"},
        {"--unsupported adsvideo", "--unsupported: adsvideo not in"},
        {"--no-fill video,popups", "--no-fill: popups not in {banner,interstitial,video}"},
        {"--no-fill banners", "--no-fill: banners not in"},
    };
    for (const auto& [args, message] : cases) {
        auto [rc, out] = runScript(args, kNoAds);
        EXPECT_EQ(rc, 2) << args;
        EXPECT_NE(out.find(message), std::string::npos) << args << ": " << out;
    }
}

}  // namespace
