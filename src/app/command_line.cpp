/*
 * Binds the options to fields of `out` or to local strings and lists, lets CLI11 parse, then
 * derives the game's options from the locals. Names are checked during the parse, so the code
 * after it compares strings without an unknown case. A returned status means that the program ends
 * and `out` may be only partly filled; nullopt means that it goes on.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A variable set to an empty text counts as unset and gives the fallback.
std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

bool named(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::optional<int> readCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"escape: a point-and-click escape game"};
    // The defaults must be in place before the options are bound: capture_default_str shows them
    // in --help, and an absent option leaves them as they are. So --art wins over ESCAPE_ASSETS,
    // which wins over the built-in folder.
    std::string device = "phone", artDir = envOr("ESCAPE_ASSETS", ESCAPE_ASSET_DIR) + std::string("/art");
    std::vector<std::string> unsupported, noFill;
    cli.add_flag("--headless", out.headless, "no window; virtual clock");
    cli.add_option("--script", out.script, "run a driver script (implies --headless)")->check(CLI::ExistingFile);
    cli.add_flag("--dump-state", out.dumpState, "print the world state and the shell's fields as JSON at exit");
    cli.add_option("--save-dir", out.saveDir,
                   "where the save game is kept (default: $XDG_DATA_HOME/escape, else ~/.local/share/escape)");
    cli.add_option("--device", device, "device profile")->check(CLI::IsMember({"phone", "desktop"}))->capture_default_str();
    // `ads,push` is split into two items and each is checked, so a misspelt service is a usage
    // error.
    cli.add_option("--unsupported", unsupported, "services the device lacks, separated by commas")
        ->delimiter(',')
        ->check(CLI::IsMember({"ads", "video", "push", "rating"}));
    cli.add_option("--no-fill", noFill, "loads the simulated ad networks answer with no ad, separated by commas")
        ->delimiter(',')
        ->check(CLI::IsMember({"banner", "interstitial", "video"}));
    cli.add_option("--art", artDir, "folder of the art files")->capture_default_str();
    cli.add_option("--demo-dir", out.demoDir, "where the headless demo writes its screenshots")->capture_default_str();
    cli.add_flag("--fresh", out.fresh,
                 "start without a save game: deletes the save game's files in --save-dir, or plays in a "
                 "temporary folder removed at exit");
    cli.add_option("--audio-out", out.audioOut,
                   "headless: write what would be heard (the mix, on the game's clock) to this WAV file");
    cli.add_flag("-v,--verbose", out.verbose, "log service calls and other details");
    cli.footer("In a window where a display answers; without one (and without --headless or --script) it "
               "plays a short headless demo that writes screenshots.");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a ParseError too, with the status 0; every other is a usage error.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    out.font = envOr("ESCAPE_FONT", ESCAPE_FONT_FILE);
    out.game.artDir = artDir;
    // The sounds lie beside the art folder: data/art gives data/sounds.
    out.game.soundDir = std::filesystem::path(artDir).parent_path() / "sounds";
    out.game.phone = device == "phone";
    // The lists name what is missing, hence the negations. Position alone ties these values to the
    // struct's fields.
    out.game.support = {!named(unsupported, "ads"), !named(unsupported, "video"), !named(unsupported, "push"),
                        !named(unsupported, "rating")};
    out.game.fill = {!named(noFill, "banner"), !named(noFill, "interstitial"), !named(noFill, "video")};
    return std::nullopt;
}
