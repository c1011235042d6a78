// escape: the game in a desktop window, or headless (driver scripts, demo screenshots).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/command_line.h"
#include "app/driver.h"
#include "app/game.h"
#include "app/log_sink.h"
#include "app/save_folder.h"
#include "app/state_dump.h"
#include "platform/mixer_audio.h"
#include "platform/recorded_audio.h"
#include "platform/screenshot.h"
#include "platform/window.h"
#include "runtime/log.h"

namespace {

// What this run does: a script, a second of headless play, the game in a window, or the demo.
enum class Run { Script, Headless, Window, Demo };

// The exit status when the game cannot start (a wrong option, no save folder, broken art, no window):
// there is then no state to dump.
constexpr int kCannotStart = 2;

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Why there can be no window, or "" when there can (`video` then stays started for it).
std::string noWindowReason(platform::Video& video) {
    const std::string x = env("DISPLAY"), w = env("WAYLAND_DISPLAY");
    if (x.empty() && w.empty()) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::string why;
    if (video.start(why)) return "";
    return (x.empty() ? "WAYLAND_DISPLAY is '" + w : "DISPLAY is '" + x) + "' but " + why;
}

// A window needs a display that answers; without one the demo runs, and `noWindow` says why.
Run chooseRun(const CommandLine& cl, platform::Video& video, std::string& noWindow) {
    if (!cl.script.empty()) return Run::Script;
    if (cl.headless) return Run::Headless;
    noWindow = noWindowReason(video);
    return noWindow.empty() ? Run::Window : Run::Demo;
}

// The save folder of this run. The demo plays a new game, which would delete the player's save: it
// plays in a temporary folder.
std::optional<SaveFolder> openSaveFolder(const CommandLine& cl, Run run) {
    std::optional<SaveFolder> folder;
    try {
        folder = chooseSaveFolder(cl.saveDir, cl.fresh || run == Run::Demo);
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return std::nullopt;
    }
    if (!folder->note.empty()) std::cerr << "escape: " << folder->note << "\n";
    if (cl.fresh && !folder->scratch) removeSaveGame(folder->path);
    return folder;
}

// Runs a step of starting the game; broken art or another fault is told and makes it false.
bool started(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const rt::ArtError& e) {
        std::cerr << "escape: broken art: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
    }
    return false;
}

// The game from the art of its first frame. In the window the rest of the art is read and checked
// once that frame shows (playInWindow); broken art then ends the program as it would before.
std::unique_ptr<Game> startGame(const GameOptions& opts, Run run) {
    std::unique_ptr<Game> game;
    if (!started([&] {
            game = std::make_unique<Game>(opts);
            game->launch();
            if (run != Run::Window) game->finishLoading();
        }))
        return nullptr;
    return game;
}

int playScript(Game& game, const std::string& font, const std::string& script) {
    std::ifstream in(script);
    Driver d(game, font);
    DriverResult r = d.run(in);
    if (!r.ok) {
        std::cerr << script << ": " << r.message << "\n";
        return 1;
    }
    if (r.ended) std::cout << script << ": line " << r.line << " ended the game\n";
    return 0;
}

// The debug key takes every network interface down, and its next press gives the system's back.
void toggleNetwork(Game& game) {
    platform::SimDevice& dev = game.device();
    const bool lose = !dev.networkOverride();
    if (lose) dev.setNetworkOverride(platform::SimDevice::InterfaceList{{"sim0", false}});
    else dev.setNetworkOverride(std::nullopt);
    rt::log(rt::LogLevel::Warn, std::string(lose ? "network lost" : "network as the system has it") + " (debug key)");
    game.runtime().notify(rt::EventType::NetworkChange);
}

int playInWindow(Game& game, const std::string& font) {
    platform::WindowOptions wo;
    wo.fontFile = font;
    platform::DesktopWindow win(game.runtime(), wo);
    std::string err;
    if (!win.open(err)) {
        std::cerr << "escape: cannot open a window: " << err << "\n";
        return kCannotStart;
    }
    win.drawFrame();
    if (!started([&] { game.finishLoading(); })) return kCannotStart;
    game.device().onExit = [&win] { win.requestQuit(); };
    win.onDebugNetworkToggle = [&game] { toggleNetwork(game); };
    return win.run();
}

// With no display: a short tour as screenshots: the splash, the title, a new game, the first room,
// the bar with two items, an open close-up, the other four rooms with a dial lock zoomed in on the
// way, and the end screen (the tour sets the flags that open the first room's door and the exit).
// The README's pictures are these (scripts/run.sh --demo-dir docs/screenshots makes them anew).
// `program` is the path the program was started by, which the closing hint names.
int runDemo(Game& game, const std::string& font, const std::filesystem::path& demoDir, const std::string& why,
            const std::string& program) {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::absolute(demoDir, ec);
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "demo: cannot make the folder " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::cout << "escape: " << why << ", so this is the headless demo. Its screenshots:\n";
    Driver d(game, font);
    const std::pair<const char*, const char*> steps[] = {
        {"wait 1000", "01-splash.png"},
        {"wait 16000", "02-title.png"},
        {"tap play_btn", "03-instructions.png"},
        {"tap next_btns", "04-room-1.png"},
        {"tap dor1.dor.stick\nidle\ntap dor1.dor.ladder\nidle", "05-bar-with-items.png"},
        {"tap dor1.dor.m3\nidle\ntap dor1.dor.m3.@_12wSymbol13_81.cc\nidle\nwait 100", "06-close-up.png"},
        {"tap dor1.dor.m3.@_12wSymbol13_81.gum\nidle\ntap pannals.content.md61\nidle\nwait 400", "07-page.png"},
        {"tap panel.btn\nidle\ntap dor1.Down_btn\nidle\nset flag key3_hit true\ntap dor1.dor.m9\nidle\n"
         "tap dor1.Down_btn\nidle\ntap Right_btn\nidle\nwait 400", "08-room-2.png"},
        {"tap dor2.dor.m8\nidle\ntap dor2.dor.m8.@k87Symbol8_392.cc\nidle\n"
         "tap dor2.dor.m8.@k87Symbol8_392.d1\nidle\nwait 200", "09-dial-lock.png"},
        {"tap dor2.dor.m8.@k87Symbol8_392.Down_btn\nidle\ntap dor2.Down_btn\nidle\n"
         "tap Right_btn\nidle\nwait 400", "10-room-3.png"},
        {"tap Right_btn\nidle\nwait 400", "11-room-4.png"},
        {"tap dor4.dor.m6\nidle\ntap dor4.dor.m6.@__oSymbol14copy_513.cc\nidle\nwait 400", "12-flood-board.png"},
        {"tap dor4.dor.m6.@__oSymbol14copy_513.Down_btn\nidle\ntap dor4.Down_btn\nidle\ntap Right_btn\nidle\nwait 400",
         "13-room-5.png"},
        {"tap Left_btn\nidle\nset flag click32 true\ntap Right_btn\nidle\nwait 400", "14-end-screen.png"},
    };
    for (const auto& [actions, shot] : steps) {
        std::istringstream lines(actions);
        for (std::string action; std::getline(lines, action);)
            if (auto err = d.runLine(action); !err.empty()) {
                std::cerr << "demo: " << action << ": " << err << "\n";
                return 1;
            }
        d.runLine("wait 100");
        // The interstitial shown at the end of the splash covers the title until it is closed.
        if (game.ads().interstitialShowing()) d.runLine("tap stage.ad_interstitial.close");
        std::string err;
        auto file = (dir / shot).string();
        if (!platform::renderStageToPng(game.runtime(), font, file, err)) {
            std::cerr << "demo: " << err << "\n";
            return 1;
        }
        std::cout << "  " << file << "\n";
    }
    std::cout << "Play in a window where a display exists (" << program << "), or drive the game with a script:\n"
              << "  " << program << " --headless --script FILE\n"
              << "  (commands: wait, idle, tap, drag, key back, background, foreground, offline, online,\n"
                 "  interfaces, ads, relaunch, expect, screenshot; see README.md)\n";
    return 0;
}

// The game as this run plays it; returns the program's exit status.
int play(Run run, Game& game, const CommandLine& cl, const std::string& noWindow, const std::string& program) {
    switch (run) {
        case Run::Script: return playScript(game, cl.font, cl.script);
        case Run::Window: return playInWindow(game, cl.font);
        case Run::Demo: return runDemo(game, cl.font, cl.demoDir, noWindow, program);
        case Run::Headless: break;
    }
    game.runtime().advance(1000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (auto rc = readCommandLine(argc, argv, cl)) return *rc;
    logToStandardError(cl.verbose);
    platform::Video video;  // the window's, kept from the check on
    std::string noWindow;
    const Run run = chooseRun(cl, video, noWindow);
    std::optional<SaveFolder> folder = openSaveFolder(cl, run);
    if (!folder) return kCannotStart;
    cl.game.saveDir = folder->path;
    cl.game.openUrls = run == Run::Window;
    // The window is heard through the sound device; a headless run only when asked to write its mix.
    platform::MixerAudio speakers;
    platform::RecordedAudio recording;
    if (run == Run::Window) {
        std::string why;
        if (speakers.open(why)) cl.game.sound = &speakers;
        else std::cerr << "escape: no sound: " << why << "\n";
    } else if (!cl.audioOut.empty() && run != Run::Demo) {
        cl.game.sound = &recording;
    }
    std::unique_ptr<Game> game = startGame(cl.game, run);
    if (!game) return kCannotStart;
    int rc = play(run, *game, cl, noWindow, argv[0]);
    if (cl.dumpState && rc != kCannotStart) std::cout << dumpState(game->shell()) << "\n";
    if (cl.game.sound == &recording) {
        game.reset();  // the last sounds are stopped where the run ended
        std::string why;
        if (!recording.writeWav(cl.audioOut, why)) {
            std::cerr << "escape: " << cl.audioOut << ": " << why << "\n";
            if (rc == 0) rc = 1;
        }
    }
    return rc;
}
