// escape in a browser's page: the game in the page's canvas, or (with a script, for the tests) a
// driver script run on the virtual clock. The page (web/index.html) has loaded the save folder from
// the browser's storage, made sure this is the only tab that plays, and passes the command line.
#include <emscripten.h>

#include <fstream>
#include <iostream>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/busy_scene.h"
#include "app/command_line.h"
#include "app/driver.h"
#include "app/game.h"
#include "app/log_sink.h"
#include "app/state_dump.h"
#include "platform/browser.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "runtime/image.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace {

// The game and its canvas outlive main(): the browser calls frame() for every display frame. The
// sound device the game plays through outlives the game.
platform::MixerAudio speakers;
std::unique_ptr<Game> game;
std::unique_ptr<platform::DesktopWindow> canvas;
std::string lastDump;

// clang-format off
// The canvas's size in CSS pixels, as the page has laid it out.
EM_JS(int, canvasWidth, (), { return Math.round(document.getElementById("canvas").getBoundingClientRect().width); });
EM_JS(int, canvasHeight, (), { return Math.round(document.getElementById("canvas").getBoundingClientRect().height); });
// Tells the page a script's end (escapePage.scriptDone) or the first frame (escapePage.started).
EM_JS(void, scriptDone, (int ok, int ended, int line, const char* message), {
    globalThis.escapePage.scriptDone({ok: !!ok, ended: !!ended, line: line, message: UTF8ToString(message)});
});
EM_JS(void, gameStarted, (), { globalThis.escapePage.started(); });
// Whether the page found no lasting storage for the save folder before the game started.
EM_JS(int, storageLost, (), { return globalThis.escapePage.storageProblem ? 1 : 0; });
// clang-format on

// The busy-room measure (escape_busy_frames): the frames still to time, and the times taken.
int busyFramesLeft = 0;
std::vector<double> busyTimes;

void frame() {
    const double t0 = emscripten_get_now();
    if (busyFramesLeft > 0) moveBusyPointer(game->runtime(), static_cast<int>(busyTimes.size()));
    if (!canvas->step(false)) emscripten_cancel_main_loop();
    if (busyFramesLeft > 0) {
        busyTimes.push_back(emscripten_get_now() - t0);
        --busyFramesLeft;
    }
    platform::keepSaves();
}

int runScript(const CommandLine& cl) {
    std::ifstream in(cl.script);
    if (!in) {
        scriptDone(0, 0, 0, ("no script " + cl.script).c_str());
        return 1;
    }
    Driver d(*game, cl.font);
    const DriverResult r = d.run(in);
    scriptDone(r.ok, r.ended, r.line, r.message.c_str());
    return r.ok ? 0 : 1;
}

bool started(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return false;
    }
}

}  // namespace

// What the page calls: the game's state as JSON (for the tests), the page hidden or shown, the
// network state changed, and the browser's back.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* escape_state() {
    lastDump = game ? dumpState(game->shell()) : "null";
    return lastDump.c_str();
}
EMSCRIPTEN_KEEPALIVE void escape_visible(int visible) {
    if (!canvas) return;
    canvas->setActive(visible != 0);
    platform::keepSaves();  // the save made on going to the background lasts before the page goes
}
EMSCRIPTEN_KEEPALIVE void escape_network_changed() {
    if (game && game->device().pollNetwork()) game->runtime().notify(rt::EventType::NetworkChange);
}
// The page's first touch: a browser lets a page make sounds only from a gesture on, so the sound
// device is opened here, within it. 1 when the game is heard from now on.
EMSCRIPTEN_KEEPALIVE int escape_audio_start() {
    if (!game) return 0;
    if (speakers.isOpen()) return 1;
    std::string why;
    if (!speakers.open(why)) {
        std::cerr << "escape: no sound: " << why << "\n";
        return 0;
    }
    game->setSoundDevice(&speakers);
    return 1;
}
EMSCRIPTEN_KEEPALIVE void escape_back() {
    if (game) game->runtime().keyDown(rt::Key::Back);
}
// The box of a shown object on the stage as "x,y,w,h" (the driver's path), or "": for the tests, and
// for the page to know a tap on Play ...
EMSCRIPTEN_KEEPALIVE const char* escape_place(const char* path) {
    static std::string place;
    rt::Rect b{};
    place = game && Driver(*game, "").boundsOf(path, b, true).empty()
                ? std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.w) + "," + std::to_string(b.h)
                : "";
    return place.c_str();
}
// ... a picture fetched as the slideshow fetches one: the first call starts it, each call says where
// it is ("pending", "loaded WxH" or "failed: why") ...
EMSCRIPTEN_KEEPALIVE const char* escape_picture(const char* address) {
    static std::map<std::string, std::shared_ptr<rt::PictureRequest>> fetched;
    static std::string said;
    if (!game || !game->runtime().pictures()) return "failed: no game";
    auto& request = fetched[address];
    if (!request) request = game->runtime().pictures()->fetch(address);
    switch (request->state()) {
        case rt::PictureRequest::State::Pending: said = "pending"; break;
        case rt::PictureRequest::State::Loaded:
            said = "loaded " + std::to_string(request->image()->width()) + "x" + std::to_string(request->image()->height());
            break;
        case rt::PictureRequest::State::Failed: said = "failed: " + request->error(); break;
    }
    return said.c_str();
}
// ... the busy room the frame benchmark draws, set up at once, then its next `frames` display frames
// timed ("" or what went wrong); escape_busy_p99 gives their 99th percentile in milliseconds once
// they are done (-1 before) ...
EMSCRIPTEN_KEEPALIVE const char* escape_busy_frames(int frames) {
    static std::string error;
    error = game && canvas ? setUpBusyRoom(*game) : "no game";
    busyTimes.clear();
    busyFramesLeft = error.empty() ? std::max(frames, 1) : 0;
    return error.c_str();
}
EMSCRIPTEN_KEEPALIVE double escape_busy_p99() {
    if (busyFramesLeft > 0 || busyTimes.empty()) return -1;
    std::vector<double> t = busyTimes;
    std::sort(t.begin(), t.end());
    return t[std::min(t.size() - 1, t.size() * 99 / 100)];
}
// ... and a line of the driver's language run at once ("idle", "wait 17000": the clock moved on as
// in a script); "" or what went wrong.
EMSCRIPTEN_KEEPALIVE const char* escape_driver_line(const char* line) {
    static std::string error;
    error = game ? Driver(*game, "").runLine(line) : "no game";
    return error.c_str();
}
}

int main(int argc, char** argv) {
    CommandLine cl;
    if (auto rc = readCommandLine(argc, argv, cl)) return *rc;
    logToStandardError(cl.verbose);
    cl.game.saveDir = cl.saveDir;
    cl.game.openUrls = cl.script.empty();
    cl.game.savesLast = storageLost() == 0;
    if (!started([&] {
            game = std::make_unique<Game>(cl.game);
            game->launch();
            if (!cl.script.empty()) game->finishLoading();
        }))
        return 2;
    if (!cl.script.empty()) return runScript(cl);

    platform::WindowOptions wo;
    wo.fontFile = cl.font;
    wo.inPage = true;
    wo.width = canvasWidth();
    wo.height = canvasHeight();
    canvas = std::make_unique<platform::DesktopWindow>(game->runtime(), wo);
    std::string err;
    if (!canvas->open(err)) {
        std::cerr << "escape: cannot draw in the page: " << err << "\n";
        return 2;
    }
    canvas->drawFrame();
    if (!started([&] { game->finishLoading(); })) return 2;
    gameStarted();
    // The browser calls frame() at its display rate; main returns and the game lives on.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
