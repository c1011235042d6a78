// Driver-script lines against the real game: each input is a script played from a fresh start with
// no save game. Every line runs, whether the one before it held or not; none may crash the game or
// run into undefined behaviour. Two kinds of line are left out: `screenshot`, which writes a file
// wherever the line says, and a `wait` longer than the game time left for the input (two minutes),
// so that the fuzzer spends its time on lines rather than on playing.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/game.h"
#include "app/temp_folder.h"
#include "runtime/log.h"

namespace {

constexpr double kGameTimeMs = 120000;

struct Session {
    TempFolder folder{"escape-fuzz-driver"};
    std::unique_ptr<Game> game;
    Session() {
        rt::setLogSink(nullptr);
        GameOptions o;
        o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
        o.saveDir = folder.path() / "save";
        game = std::make_unique<Game>(o);
    }
};

// The first two words of the line, without its comment.
void leadingWords(std::string line, std::string& first, std::string& second) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    first.clear();
    second.clear();
    in >> first >> second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    Game& game = *session.game;
    std::error_code ec;
    std::filesystem::remove_all(game.options().saveDir, ec);
    game.relaunch();
    Driver driver(game, ESCAPE_FONT_FILE);

    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    double played = 0;
    for (std::string line; std::getline(script, line) && played < kGameTimeMs && !driver.ended();) {
        std::string cmd, arg;
        leadingWords(line, cmd, arg);
        if (cmd == "screenshot") continue;
        if (cmd == "wait") {
            double ms = std::strtod(arg.c_str(), nullptr);
            if (ms > kGameTimeMs - played && ms <= 3600000) continue;
        }
        double before = game.runtime().nowMs();
        driver.runLine(line);
        double after = game.runtime().nowMs();
        played += after >= before ? after - before : after;  // a relaunch starts a new clock
    }
    return 0;
}
