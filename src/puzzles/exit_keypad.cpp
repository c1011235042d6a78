// The exit keypad. Each showing starts with every key up and nothing entered; a pressed key shows
// down, adds its name to the entered text and cannot be pressed again, so a wrong key spoils the
// attempt until the close-up is opened anew. OK with anything but the exit code changes nothing.
#include "puzzles/exit_keypad.h"

#include <memory>

#include "puzzles/closeup_parts.h"
#include "runtime/log.h"
#include "state/my_var.h"

namespace puzzles {

std::string ExitKeypad::expectedText() {
    std::string t;
    for (int k : kCode) t += "m" + std::to_string(k);
    return t;
}

void ExitKeypad::registerScripts() {
    rt_.classes().addScript(kClass, 1, [this](rt::Clip& pad) { ready(pad); });
    rt_.classes().addScript(kClass, kHandOver, [this](rt::Clip& pad) { handOver(pad); });
}

void ExitKeypad::ready(rt::Clip& pad) {
    pad.stop();
    pad.fields["entered"] = std::string();
    for (int k = 0; k <= 9; ++k) {
        const std::string name = "m" + std::to_string(k);
        rt::Clip* key = parts::childClip(pad, name);
        if (!key) continue;
        key->gotoAndStop(1);
        parts::asButton(*key);
        std::weak_ptr<rt::DisplayObject> weak = key->shared_from_this();
        parts::onTap(*key, pad, "keyFun", [weak, name](rt::Clip& p) {
            auto o = weak.lock();
            rt::Clip* kc = o ? o->asClip() : nullptr;
            if (!kc) return;
            kc->off(rt::EventType::Click, "keyFun");
            kc->gotoAndStop(2);
            auto* entered = std::get_if<std::string>(&p.fields["entered"]);
            if (entered) *entered += name;
            kc->buttonMode = false;
        });
    }
    if (rt::DisplayObject* ok = pad.child("ok_but")) {
        parts::asButton(*ok);
        parts::onTap(*ok, pad, "okFun", [this](rt::Clip& p) { confirm(p); });
    }
}

void ExitKeypad::confirm(rt::Clip& pad) {
    const auto* entered = std::get_if<std::string>(&pad.fields["entered"]);
    if (!state::MyVar::isSet(kNeeds)) {
        nav_.answer().say("The door stays locked: its code is not known yet.");
        return;
    }
    if (!entered || *entered != expectedText()) {
        nav_.answer().say("The door stays locked: that is not the code. Open the keypad again to start over.");
        return;
    }
    bar_.Splicefun(kColourSet);
    state::MyVar::click32 = true;
    nav_.DisabledFunc();
    std::weak_ptr<rt::DisplayObject> weak = pad.shared_from_this();
    rt_.timers().setTimeout(300, [weak] {
        auto o = weak.lock();
        rt::Clip* p = o ? o->asClip() : nullptr;
        if (p && p->alive()) p->gotoAndPlay(2);
    }, pad.shared_from_this());
}

// The pad sits in the door's close-up, the door in the room clip: the close-up closes with every
// hotspot left on its frame, and the door opens in the room.
void ExitKeypad::handOver(rt::Clip& pad) {
    pad.stop();
    rt::DisplayObject* door = pad.parent();
    rt::DisplayObject* room = door ? door->parent() : nullptr;
    rt::Clip* doorClip = door ? door->asClip() : nullptr;
    rt::Clip* roomClip = room ? room->asClip() : nullptr;
    if (!doorClip || !roomClip) {
        rt::log(rt::LogLevel::Error, "exit keypad: not inside the exit door of a room");
        return;
    }
    auto keepDoor = doorClip->shared_from_this();
    rooms_.endFun1(*roomClip);
    doorClip->gotoAndPlay(3);
}

}  // namespace puzzles
