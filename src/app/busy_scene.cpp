/*
 * Drives a launched game by script lines into a fixed state, then keeps it in motion. The first
 * line that fails ends the setup and its error is returned. The endless tweens must come last,
 * because `idle` waits until no tween is active.
 */
#include "app/busy_scene.h"

#include <memory>

#include "app/driver.h"
#include "runtime/runtime.h"

namespace {

void bounce(rt::Runtime& rt, const std::shared_ptr<rt::DisplayObject>& o, float from, float to) {
    // The callback holds a weak pointer, so the endless chain does not keep the object alive and
    // stops once it is gone.
    std::weak_ptr<rt::DisplayObject> w = o;
    rt.tweens().tween(o, {{rt::Prop::Y, to}}, 900, rt::Ease::Default, [&rt, w, from, to] {
        if (auto s = w.lock()) bounce(rt, s, to, from);
    });
}

}  // namespace

std::string setUpBusyRoom(Game& game) {
    Driver d(game, "");
    auto run = [&d](const char* line) {
        std::string err = d.runLine(line);
        return err.empty() ? err : std::string(line) + ": " + err;
    };
    for (const char* l : {"wait 17000", "tap stage.ad_interstitial.close", "tap play_btn", "tap next_btns", "idle"})
        if (auto err = run(l); !err.empty()) return err;
    for (int id = 1; id <= 14; ++id) {
        game.shell().bar().subtakeInv(id);
        if (auto err = run("idle"); !err.empty()) return err;
    }
    for (const char* l : {"tap dor1.dor.m3", "idle", "wait 500"})
        if (auto err = run(l); !err.empty()) return err;
    rt::Runtime& rt = game.runtime();
    for (const char* name : {"walk_btn", "Right_btn"}) {
        rt::DisplayObject* obj = game.shell().ctl(name);
        if (!obj) return std::string("no ") + name;
        bounce(rt, obj->shared_from_this(), obj->y, obj->y + 6);
    }
    return "";
}

void moveBusyPointer(rt::Runtime& rt, int i) {
    // Frame 22 gives 814 % 800 = 14 and 506 % 480 = 26: the path wraps within 800 x 480.
    rt::Point p{static_cast<float>((i * 37) % 800), static_cast<float>((i * 23) % 480)};
    rt.input().pointerMove(p);
    rt.input().handCursorAt(p);
}
