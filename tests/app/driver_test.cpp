// Driver scripts: line-numbered errors, the program's exit codes, its save folder and its choice
// between a window and the demo.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "app/driver.h"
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
        {"wait soon\n", "line 1: usage: wait MS (0 to 3600000: at most an hour a line)"},
        {"expect held 61\n", "line 1: expected held 61, got []"},
        // Whole numbers only where a whole number is meant.
        {"wait 17000\nexpect root.frame 2.9\n", "line 2: usage: expect PATH.frame N (a whole number)"},
        {"wait 17000\nexpect root.frame 2.0\n", "line 2: usage: expect PATH.frame N (a whole number)"},
        {"expect flag lastFrame 0.0\n", "line 1: '0.0' is not a value for lastFrame"},
        {"expect held 61.0\n", "line 1: '61.0' is not a list of ids"},
        // A number out of bounds is an error of its line: never undefined, never passing unnoticed.
        {"wait nan\n", "line 1: usage: wait MS (0 to 3600000: at most an hour a line)"},
        {"wait inf\n", "line 1: usage: wait MS (0 to 3600000: at most an hour a line)"},
        {"wait 1e300\n", "line 1: usage: wait MS (0 to 3600000: at most an hour a line)"},
        {"wait 3600001\n", "line 1: usage: wait MS (0 to 3600000: at most an hour a line)"},
        {"wait -1\n", "line 1: usage: wait MS (0 to 3600000: at most an hour a line)"},
        {"tap 1e300 10\n", "line 1: usage: tap X Y (stage coordinates, at most 1000000 either way)"},
        {"wait 17000\ndrag play_btn 10 -1e39\n", "line 2: usage: drag PATH X Y (stage coordinates, at most 1000000 either way)"},
        {"drag 10 10 20 nan\n", "line 1: usage: drag X Y X Y (stage coordinates, at most 1000000 either way)"},
        {"expect flag lastFrame 99999999999\n", "line 1: '99999999999' is not a value for lastFrame"},
        {"expect flag RoundCount 1e400\n", "line 1: '1e400' is not a value for RoundCount"},
        {"expect held 61,4294967357\n", "line 1: '61,4294967357' is not a list of ids"},
        {"wait 17000\nexpect root.frame 4294967298\n", "line 2: usage: expect PATH.frame N (a whole number)"},
        {"set field timeCnt 1e300\n", "line 1: '1e300' is out of range for timeCnt (at most 1000000000 either way)"},
        {"set flag RoundCount -1e10\n", "line 1: '-1e10' is out of range for RoundCount (at most 1000000000 either way)"},
        // A comment ends the line, with the blanks before it.
        {"wait 17000\nexpect text title_txt ESCAPE   # the title\nexpect root.frame 3 # no\n",
         "line 3: expected root.frame 3, got 2"},
        {"wait 17000\r\nexpect text title_txt ESCAPE\r\nexpect held 1\r\n", "line 3: expected held 1, got []"},
    };
    for (const auto& c : cases) {
        launch();
        EXPECT_EQ(failureOf(c.script), c.message) << c.script;
    }
}

// A drag from a point to a point finds what lies under the finger as a player's drag does: the
// ladder, dragged from where the bar shows it to where the box's drop place is, goes under the shelf.
TEST_F(GameTest, ADragBetweenTwoPointsActsOnWhatLiesUnderThem) {
    launch();
    play(std::string(kPastSplash) + kToMain + "tap dor1.dor.ladder\nidle\n");
    Driver d(*game, "");
    rt::Rect from{}, to{};
    ASSERT_EQ(d.boundsOf("pannals.content.md62", from, true), "");
    ASSERT_EQ(d.boundsOf("dor1.dor.box.hit", to, false), "");
    auto centre = [](const rt::Rect& r) { return std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2); };
    play("drag " + centre(from) + " " + centre(to) + "\nidle\nwait 50\nexpect flag ladder_hit true\nexpect held\n");
}

// The largest numbers a script may set leave the game defined: the clock stops before the score
// overflows.
TEST_F(GameTest, LargestValuesSetByAScriptKeepTheGameDefined) {
    launch();
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\nset field score 2147483647\n"
         "set flag RoundCount 1000000000\nwait 3000\nexpect field score 2147483647\n");
}

TEST_F(GameTest, HiddenObjectsCannotBeTapped) {
    launch();
    play(std::string(kPastSplash) + "tap play_btn\ntap next_btns\n");
    EXPECT_EQ(failureOf("tap pauseBg\n"), "line 1: 'pauseBg' is hidden");
}

// A screenshot replaces whatever lies at its path, a link included, and writes through no link: not
// one at the path, not one at the place of its temporary file.
TEST_F(GameTest, ScreenshotWritesThroughNoLink) {
    const auto dir = temp->path(), victim = dir / "victim", shot = dir / "shot.png";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& link : {shot, std::filesystem::path(shot.string() + ".tmp")}) {
        SCOPED_TRACE(link);
        std::filesystem::remove(shot);
        std::ofstream(victim) << "keep me";
        std::filesystem::create_symlink(victim, link);
        launch();
        play("screenshot " + shot.string() + "\n");
        EXPECT_TRUE(read(victim) == "keep me") << "the file the link points to is untouched";
        EXPECT_FALSE(std::filesystem::is_symlink(shot));
        EXPECT_EQ(read(shot).substr(1, 3), "PNG");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(shot.string() + ".tmp")));
    }
}

// A screenshot at a scale is the stage at that multiple of 800 x 480, as a denser screen shows it.
TEST_F(GameTest, ScreenshotAtAScaleIsThatMultipleOfTheStage) {
    const auto shot = temp->path() / "shot2.png";
    launch();
    play(std::string(kPastSplash) + "screenshot " + shot.string() + " 2\n");
    std::ifstream in(shot, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 1600u);  // the PNG header's width and height
    EXPECT_EQ(be32(20), 960u);
    EXPECT_EQ(failureOf("screenshot " + shot.string() + " 5\n"),
              "line 1: usage: screenshot FILE.png [SCALE] (SCALE: 1 to 4 times 800 x 480)");
}

// The exit dialog's button ends the application, and with it the run.
TEST_F(GameTest, EndingTheApplicationEndsTheScript) {
    launch();
    std::istringstream ends("wait 17000\ntap stage.ad_interstitial.close\ntap exit_dialog.okBtn\n# done\n\n");
    DriverResult r = driver->run(ends);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.line, 3);

    launch();
    EXPECT_EQ(failureOf(std::string(kPastSplash) + "tap exit_dialog.okBtn\n\ntap play_btn\n"),
              "line 5: the game has already ended (line 3 ended it)");
}

struct ProgramRun {
    int rc;
    std::string out;  // stdout and stderr
};

// Runs the program in `cwd` (when given) with env(1) arguments `env` before it: "-u NAME" first, then
// "NAME=VALUE", then perhaps a command that runs the program ("timeout 60").
ProgramRun runProgram(const std::string& args, const std::string& env = "", const std::filesystem::path& cwd = {}) {
    std::string cmd = (cwd.empty() ? "" : "cd '" + cwd.string() + "' && ") + "env " + env + " " +
                      std::string(ESCAPE_BINARY) + " " + args + " 2>&1";
    ProgramRun r{-1, ""};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A record a player could continue, as an earlier run would have left it in `folder`.
void saveGameIn(const std::filesystem::path& folder) {
    rt::Store s(folder, "9qe");
    s.set("lastFrame", 5);
    ASSERT_TRUE(s.flush());
}

bool emptyFolder(const std::filesystem::path& folder) {
    return std::filesystem::is_directory(folder) && std::filesystem::is_empty(folder);
}

const std::string kContinueOffered = std::string(kPastSplash) + "expect loadbtn.frame 2\n";
const std::string kNoContinue = std::string(kPastSplash) + "expect loadbtn.frame 1\n";
const std::string kPlayAndLeave = std::string(kPastSplash) + "tap play_btn\ntap next_btns\nbackground\n";

// --fresh deletes the save game's own files and leaves the rest of the folder alone. A temporary file
// left by a writer that died is removed either way, by the copy of the game that holds the folder.
TEST_F(GameTest, FreshDeletesOnlyTheSaveGame) {
    const auto dir = saveDir / "chosen";
    for (bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "--fresh" : "without --fresh");
        saveGameIn(dir);
        write(dir / "9qe.json.tmp", "{");
        write(dir / "notes.txt", "mine");
        write(dir / "sub" / "kept.txt", "mine too");
        auto script = write(saveDir / "s.txt", fresh ? kNoContinue : kContinueOffered);
        ProgramRun r = runProgram("--headless --script " + script + " --save-dir " + dir.string() + (fresh ? " --fresh" : ""));
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_EQ(std::filesystem::exists(dir / "9qe.json"), !fresh);
        EXPECT_FALSE(std::filesystem::exists(dir / "9qe.json.tmp"));
        EXPECT_EQ(readAll(dir / "notes.txt"), "mine");
        EXPECT_EQ(readAll(dir / "sub" / "kept.txt"), "mine too");
    }
}

// Without --save-dir, --fresh plays in a temporary folder of its own: the player's save game is not
// touched, saves within the run still continue, and the folder is gone at exit.
TEST_F(GameTest, FreshWithoutASaveFolderLeavesThePlayersGameAlone) {
    const auto home = saveDir / "home", tmp = saveDir / "tmp", players = home / ".local/share/escape";
    saveGameIn(players);
    std::filesystem::create_directories(tmp);
    const std::string before = readAll(players / "9qe.json");
    auto script = write(saveDir / "s.txt", std::string(kNoContinue) +
                                               "tap play_btn\ntap next_btns\nbackground\nrelaunch\n" +
                                               kContinueOffered);
    ProgramRun r = runProgram("--headless --fresh --script " + script,
                       "-u XDG_DATA_HOME HOME=" + home.string() + " TMPDIR=" + tmp.string());
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_TRUE(readAll(players / "9qe.json") == before) << "the player's save game was changed";
    EXPECT_TRUE(emptyFolder(tmp)) << "the temporary save folder is removed at exit";
}

// The save folder: an absolute XDG_DATA_HOME, else HOME's; with neither the game runs but is not kept,
// and nothing is written into the current folder.
TEST_F(GameTest, DefaultSaveFolderFollowsTheUsersDataFolder) {
    const auto home = saveDir / "home", xdg = saveDir / "xdg", cwd = saveDir / "cwd", tmp = saveDir / "tmp";
    struct Case {
        std::string env;
        std::filesystem::path record;  // empty: kept nowhere
    };
    const Case cases[] = {
        {"XDG_DATA_HOME=" + xdg.string() + " HOME=" + home.string(), xdg / "escape/9qe.json"},
        {"XDG_DATA_HOME=relative HOME=" + home.string(), home / ".local/share/escape/9qe.json"},
        {"-u XDG_DATA_HOME HOME=" + home.string(), home / ".local/share/escape/9qe.json"},
        {"-u XDG_DATA_HOME -u HOME", {}},
        {"XDG_DATA_HOME=relative HOME=relative", {}},
    };
    auto script = write(saveDir / "s.txt", kPlayAndLeave);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        for (const auto& d : {home, xdg, cwd, tmp}) {
            std::filesystem::remove_all(d);
            std::filesystem::create_directories(d);
        }
        ProgramRun r = runProgram("--headless --script " + script, c.env + " TMPDIR=" + tmp.string(), cwd);
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_TRUE(emptyFolder(cwd)) << "nothing is saved into the current folder";
        EXPECT_TRUE(emptyFolder(tmp));
        if (c.record.empty()) {
            EXPECT_TRUE(emptyFolder(home) && emptyFolder(xdg));
            EXPECT_NE(r.out.find("the game is not kept"), std::string::npos) << r.out;
        } else {
            EXPECT_TRUE(std::filesystem::exists(c.record));
        }
    }
}

// Without a display, or with a DISPLAY that no display answers (SDL would pick a driver that shows
// nothing), the program runs the headless demo and says why, instead of playing unseen for ever. The
// demo plays a new game in a folder of its own: the player's save game is left as it was. Its
// closing hint names the program by the path it was started by (it need not be on the PATH).
TEST_F(GameTest, NoDisplayThatAnswersGivesTheDemo) {
    const auto home = saveDir / "home", tmp = saveDir / "tmp", demo = saveDir / "demo";
    const auto players = home / ".local/share/escape/9qe.json";
    saveGameIn(players.parent_path());
    const std::string before = readAll(players);
    const std::pair<const char*, const char*> cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY", "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987", "DISPLAY is ':987' but no display answers"},
        {"-u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy DISPLAY=:987", "DISPLAY is ':987' but no display answers"},
    };
    for (const auto& [env, why] : cases) {
        SCOPED_TRACE(env);
        std::filesystem::remove_all(demo);
        std::filesystem::create_directories(tmp);
        ProgramRun r = runProgram("--demo-dir " + demo.string(), "-u XDG_DATA_HOME " + std::string(env) + " HOME=" +
                                                                     home.string() + " TMPDIR=" + tmp.string() +
                                                                     " timeout 60");
        EXPECT_EQ(r.rc, 0) << r.out;
        EXPECT_NE(r.out.find(why), std::string::npos) << r.out;
        EXPECT_NE(r.out.find((demo / "14-end-screen.png").string()), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::exists(demo / "14-end-screen.png"));
        EXPECT_NE(r.out.find(std::string("  ") + ESCAPE_BINARY + " --headless --script FILE"), std::string::npos)
            << "the hint names the program as it was started: " << r.out;
        EXPECT_TRUE(readAll(players) == before) << "the player's save game was changed";
        EXPECT_TRUE(emptyFolder(tmp));
    }
}

// A launch and its first frame make clips of the first art files only, so the rest can be read after
// the first frame is drawn, as the window does; then the ads' panels are there and the game plays on.
TEST_F(GameTest, TheFirstFrameIsBuiltFromTheFirstArtAlone) {
    game = std::make_unique<Game>(options());
    game->launch();
    EXPECT_TRUE(game->library().loading());
    game->runtime().advance(1000.0 / rt::Runtime::kFrameRate);
    EXPECT_TRUE(game->library().loading()) << "the first frame read the rest of the art";
    EXPECT_EQ(game->runtime().stage().child("ad_interstitial"), nullptr);
    game->finishLoading();
    EXPECT_FALSE(game->library().loading());
    driver = std::make_unique<Driver>(*game, ESCAPE_FONT_FILE);
    play(std::string(kPastSplash) + "expect root.label playpage\n");
    play("tap play_btn\ntap next_btns\nexpect root.label main\n");
    // Without the second step, the first ad shown places the panels.
    driver.reset();
    game = std::make_unique<Game>(options());
    game->launch();
    driver = std::make_unique<Driver>(*game, ESCAPE_FONT_FILE);
    play(std::string(kPastSplash) + "expect root.label playpage\n");
}

TEST_F(GameTest, ProgramExitCodes) {
    const std::string save = " --save-dir " + (saveDir / "s").string();
    const std::pair<std::string, int> scripts[] = {
        {"wait 17000\nexpect root.label playpage\n", 0},
        {"expect root.label main\n", 1},
        {std::string(kPastSplash) + "tap exit_dialog.okBtn\n# the end\n", 0},
        {std::string(kPastSplash) + "tap exit_dialog.okBtn\nwait 10\n", 1},
    };
    for (const auto& [text, rc] : scripts) {
        auto script = write(saveDir / "script.txt", text);
        EXPECT_EQ(runProgram("--headless --script " + script + save).rc, rc) << text;
    }
    // A broken art folder stops the program with a message, not a crash: whether the fault is in the
    // first frame's art or in the rest.
    auto art = saveDir / "art";
    write(art / "broken.json", "{\"clips\": [{\"class\": \"Ads\", \"frames\": 0}]}");
    EXPECT_EQ(runProgram("--headless --art " + art.string() + save).rc, 2);
    auto real = saveDir / "real-art";
    std::filesystem::copy(std::filesystem::path(ESCAPE_ASSET_DIR) / "art", real);
    write(real / "items.json", "{\"clips\": [");
    for (const char* mode : {"--headless", "--headless --script /dev/null"}) {
        ProgramRun r = runProgram(std::string(mode) + " --art " + real.string() + save);
        EXPECT_EQ(r.rc, 2) << mode << ": " << r.out;
        EXPECT_NE(r.out.find("escape: broken art: " + (real / "items.json").string()), std::string::npos) << r.out;
    }
}

}  // namespace
