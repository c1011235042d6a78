// escape: the game in a desktop window, or headless (driver scripts, demo screenshots).
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/driver.h"
#include "app/game.h"
#include "app/save_folder.h"
#include "app/state_dump.h"
#include "platform/screenshot.h"
#include "platform/window.h"
#include "runtime/log.h"

namespace {

std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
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
        {"tap dor1.Down_btn\nidle\nset flag key3_hit true\ntap dor1.dor.m9\nidle\ntap dor1.Down_btn\nidle\n"
         "tap Right_btn\nidle\nwait 400", "07-room-2.png"},
        {"tap dor2.dor.m8\nidle\ntap dor2.dor.m8.@k87Symbol8_392.cc\nidle\n"
         "tap dor2.dor.m8.@k87Symbol8_392.d1\nidle\nwait 200", "08-dial-lock.png"},
        {"tap dor2.dor.m8.@k87Symbol8_392.Down_btn\nidle\ntap dor2.Down_btn\nidle\n"
         "tap Right_btn\nidle\nwait 400", "09-room-3.png"},
        {"tap Right_btn\nidle\nwait 400", "10-room-4.png"},
        {"tap Right_btn\nidle\nwait 400", "11-room-5.png"},
        {"tap Left_btn\nidle\nset flag click32 true\ntap Right_btn\nidle\nwait 400", "12-end-screen.png"},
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"escape: a point-and-click escape game"};
    bool headless = false, dump = false, fresh = false, verbose = false;
    std::string script, saveDir, device = "phone", unsupported, noFill, demoDir = "escape-demo";
    std::string artDir = envOr("ESCAPE_ASSETS", ESCAPE_ASSET_DIR) + std::string("/art");
    cli.add_flag("--headless", headless, "no window; virtual clock");
    cli.add_option("--script", script, "run a driver script (implies --headless)")->check(CLI::ExistingFile);
    cli.add_flag("--dump-state", dump, "print the world state and the shell's fields as JSON at exit");
    cli.add_option("--save-dir", saveDir,
                   "where the save game is kept (default: $XDG_DATA_HOME/escape, else ~/.local/share/escape)");
    cli.add_option("--device", device, "device profile")->check(CLI::IsMember({"phone", "desktop"}))->capture_default_str();
    cli.add_option("--unsupported", unsupported, "services the device lacks: ads,video,push,rating");
    cli.add_option("--no-fill", noFill, "loads the simulated ad networks answer with no ad: banner,interstitial,video");
    cli.add_option("--art", artDir, "folder of the art files")->capture_default_str();
    cli.add_option("--demo-dir", demoDir, "where the headless demo writes its screenshots")->capture_default_str();
    cli.add_flag("--fresh", fresh,
                 "start without a save game: deletes the save game's files in --save-dir, or plays in a "
                 "temporary folder removed at exit");
    cli.add_flag("-v,--verbose", verbose, "log service calls and other details");
    cli.footer("In a window where a display answers; without one (and without --headless or --script) it "
               "plays a short headless demo that writes screenshots.");
    CLI11_PARSE(cli, argc, argv);
    platform::AdFill fill;
    {
        std::stringstream kinds(noFill);
        for (std::string kind; std::getline(kinds, kind, ',');) {
            if (kind == "banner") fill.banner = false;
            else if (kind == "interstitial") fill.interstitial = false;
            else if (kind == "video") fill.video = false;
            else {
                std::cerr << "escape: --no-fill: '" << kind << "' is not banner, interstitial or video\n";
                return 2;
            }
        }
    }

    // The log goes to standard error: standard output carries what was asked for (the state dump).
    spdlog::set_default_logger(spdlog::stderr_color_mt("escape"));
    spdlog::set_pattern("%^%l%$: %v");
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    rt::setLogSink([](rt::LogLevel level, const std::string& msg) {
        switch (level) {
            case rt::LogLevel::Debug: spdlog::debug(msg); break;
            case rt::LogLevel::Info: spdlog::info(msg); break;
            case rt::LogLevel::Warn: spdlog::warn(msg); break;
            case rt::LogLevel::Error: spdlog::error(msg); break;
        }
    });

    const std::string font = envOr("ESCAPE_FONT", ESCAPE_FONT_FILE);
    // A window needs a display that answers; otherwise the demo runs, saying why.
    bool windowed = !headless && script.empty();
    std::string noWindow;
    platform::Video video;  // the window's, kept from the check on
    if (windowed && !haveDisplay()) {
        noWindow = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        windowed = false;
    } else if (windowed && !video.start(noWindow)) {
        const std::string x = envOr("DISPLAY", "");
        noWindow = (x.empty() ? "WAYLAND_DISPLAY is '" + envOr("WAYLAND_DISPLAY", "") : "DISPLAY is '" + x) +
                   "' but " + noWindow;
        windowed = false;
    }

    // The demo plays a new game, which would delete the player's save: it plays in a temporary folder.
    const bool demo = !windowed && !headless && script.empty();
    SaveFolder folder;
    try {
        folder = chooseSaveFolder(saveDir, fresh || demo);
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return 2;
    }
    if (!folder.note.empty()) std::cerr << "escape: " << folder.note << "\n";
    if (fresh && !folder.scratch) removeSaveGame(folder.path);

    GameOptions opts;
    opts.artDir = artDir;
    opts.saveDir = folder.path;
    opts.phone = device == "phone";
    for (const char* s : {"ads", "video", "push", "rating"})
        if (unsupported.find(s) != std::string::npos) {
            if (std::string(s) == "ads") opts.support.ads = false;
            if (std::string(s) == "video") opts.support.video = false;
            if (std::string(s) == "push") opts.support.push = false;
            if (std::string(s) == "rating") opts.support.rating = false;
        }
    opts.fill = fill;
    opts.openUrls = windowed;

    // Starts the game from the art of its first frame. In the window the rest of the art is read and
    // checked once that frame shows; broken art then ends the program as it would before.
    std::unique_ptr<Game> game;
    auto starting = [](const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const rt::ArtError& e) {
            std::cerr << "escape: broken art: " << e.what() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "escape: " << e.what() << "\n";
        }
        return false;
    };
    if (!starting([&] {
            game = std::make_unique<Game>(opts);
            game->launch();
            if (!windowed) game->finishLoading();
        }))
        return 2;

    int rc = 0;
    if (!script.empty()) {
        std::ifstream in(script);
        Driver d(*game, font);
        DriverResult r = d.run(in);
        if (!r.ok) {
            std::cerr << script << ": " << r.message << "\n";
            rc = 1;
        } else if (r.ended) {
            std::cout << script << ": line " << r.line << " ended the game\n";
        }
    } else if (windowed) {
        platform::WindowOptions wo;
        wo.fontFile = font;
        platform::DesktopWindow win(game->runtime(), wo);
        std::string err;
        if (!win.open(err)) {
            std::cerr << "escape: cannot open a window: " << err << "\n";
            return 2;
        }
        win.drawFrame();
        if (!starting([&] { game->finishLoading(); })) return 2;
        game->device().onExit = [&win] { win.requestQuit(); };
        // The debug key takes every network interface down, and its next press gives the system's back.
        win.onDebugNetworkToggle = [&] {
            platform::SimDevice& dev = game->device();
            bool lose = !dev.networkOverride();
            if (lose) dev.setNetworkOverride(platform::SimDevice::InterfaceList{{"sim0", false}});
            else dev.setNetworkOverride(std::nullopt);
            spdlog::warn("{} (debug key)", lose ? "network lost" : "network as the system has it");
            game->runtime().notify(rt::EventType::NetworkChange);
        };
        rc = win.run();
    } else if (headless) {
        game->runtime().advance(1000);
    } else {
        rc = runDemo(*game, font, demoDir, noWindow, argv[0]);
    }
    if (dump) std::cout << dumpState(game->shell()) << "\n";
    return rc;
}
