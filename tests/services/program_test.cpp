// The program's setting for the simulated ad networks: --no-fill makes their loads answer with no ad.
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

TEST_F(GameTest, NoFillOptionChoosesTheLoadsThatFail) {
    const auto script = temp->path() / "s.txt";
    std::ofstream(script) << "wait 17000\nexpect stage.ad_interstitial.visible false\nexpect field RequestFilled false\n"
                             "tap play_btn\ntap next_btns\nwait 1000\nexpect stage.ad_banner.visible true\n";
    const std::string common = " --headless --fresh --save-dir " + saveDir.string() + " --script " + script.string();
    // One script serves three runs: 0 means its expectations held, 1 that one failed, and 2 that
    // the option itself was refused.
    auto [rc, out] = run("--no-fill interstitial,video" + common);
    EXPECT_EQ(rc, 0) << out;
    std::tie(rc, out) = run(common);
    EXPECT_EQ(rc, 1) << "with every load filled the interstitial covers the title";
    std::tie(rc, out) = run("--no-fill video,popups" + common);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(out.find("--no-fill: 'popups' is not banner, interstitial or video"), std::string::npos) << out;
}

}  // namespace
