// Driver scripts: line-numbered errors and the program's exit codes.
#include <cstdlib>

#include "game_fixture.h"

namespace {

TEST_F(GameTest, DriverReportsTheFailingLine) {
    launch();
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 10\nfly away\n", "line 2: unknown command 'fly'"},
        {"# comment\n\ntap nothing.here\n", "line 3: no object 'nothing.here'"},
        {"wait 17000\ntap loadbtn.nope\n", "line 2: no object 'loadbtn.nope'"},
        {"expect root.label playpage\n", "line 1: expected root.label playpage, got ''"},
        {"expect flag no_such_flag true\n", "line 1: no world state member 'no_such_flag'"},
        {"expect flag gum_taken maybe\n", "line 1: 'maybe' is not a value for gum_taken"},
        {"wait soon\n", "line 1: usage: wait MS"},
        {"expect held 61\n", "line 1: expected held 61, got []"},
    };
    for (const auto& c : cases) {
        launch();
        EXPECT_EQ(failureOf(c.script), c.message) << c.script;
    }
}

TEST_F(GameTest, HiddenObjectsCannotBeTapped) {
    launch();
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\n");
    EXPECT_EQ(failureOf("tap pauseBg\n"), "line 1: 'pauseBg' is hidden");
}

int runProgram(const std::string& args) {
    std::string cmd = std::string(ESCAPE_BINARY) + " " + args + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST_F(GameTest, ProgramExitCodes) {
    std::filesystem::create_directories(saveDir);
    auto write = [&](const char* name, const char* text) {
        std::ofstream(saveDir / name) << text;
        return (saveDir / name).string();
    };
    std::string save = " --save-dir " + (saveDir / "s").string();
    EXPECT_EQ(runProgram("--headless --script " + write("ok.txt", "wait 17000\nexpect root.label playpage\n") + save), 0);
    EXPECT_EQ(runProgram("--headless --script " + write("bad.txt", "expect root.label main\n") + save), 1);
    // A broken art folder stops the program with a message, not a crash.
    auto art = saveDir / "art";
    std::filesystem::create_directories(art);
    std::ofstream(art / "broken.json") << "{\"clips\": [{\"class\": \"Ads\", \"frames\": 0}]}";
    EXPECT_EQ(runProgram("--headless --art " + art.string() + save), 2);
}

}  // namespace
