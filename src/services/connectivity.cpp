#include "services/connectivity.h"

#include <memory>

#include "state/my_var.h"

namespace services {

Connectivity::~Connectivity() {
    for (rt::TimerId id : popupTimers_) tl_.runtime().clearTimer(id);
}

void Connectivity::registerFields(state::FieldTable& fields) {
    fields.add("hasWifi", hasWifi);
    fields.add("hasMobile", hasMobile);
}

void Connectivity::isConnectionOn() {
    auto list = device_.networkInterfaces();
    for (const auto& itf : list) {
        if (itf.active) {
            hasWifi = true;
            break;
        }
        hasWifi = hasMobile = false;
    }
    bool armed = play_.once || state::MyVar::monopen;
    if (hasWifi || hasMobile) {
        if (auto* p = tl_.ctl("popUp")) p->visible = false;
        if (armed && state::MyVar::monVal) {
            state::MyVar::monVal = false;
            banner_new();
        }
    } else if (armed) {
        state::MyVar::monVal = true;
        // Every offline verdict starts a timer of its own and none is cancelled, so a second verdict
        // does not put the popup off: the first timer shows it, if the gate still holds then.
        rt::Runtime& rt = tl_.runtime();
        std::erase_if(popupTimers_, [&rt](rt::TimerId id) { return !rt.timerActive(id); });
        popupTimers_.push_back(rt.setTimeout(kPopupDelayMs, [this] { popupTimerFired(); }));
    }
}

// The device may have come back online before the timer fired: then the gate no longer holds, and
// a popup shown now would hold the game until the next network change.
void Connectivity::popupTimerFired() {
    if (!state::MyVar::monVal) return;
    device_.stopAllSounds();
    if (auto* p = tl_.ctl("popUp")) p->visible = true;
}

void Connectivity::banner_new() {
    if (play_.gametimeStart) ads_.showSmartBanner();
}

void Connectivity::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    rt.addScript("Symbol6copy5_373", 1, [this](rt::Clip& recheck) {
        recheck.stop();
        isConnectionOn();
    });
    // The popup offers to try again; trying shows its "checking" frame with the re-check clip.
    rt.addScript("NoConnectionPopup", 1, [&rt](rt::Clip& popup) {
        popup.stop();
        rt::DisplayObject* retry = popup.child("retry_btn");
        if (!retry) return;
        retry->tabEnabled = false;
        retry->buttonMode = true;
        std::weak_ptr<rt::DisplayObject> weak = popup.shared_from_this();
        retry->on(rt::EventType::Click, "recheck", [&rt, weak](const rt::Event&) {
            auto p = weak.lock();
            if (!p) return;
            p->asClip()->gotoAndStop("checking");
            rt.setTimeout(
                kCheckingMs,
                [weak] {
                    if (auto back = weak.lock()) back->asClip()->gotoAndStop(1);
                },
                p);
        });
    });
    rt.addScript("NoConnectionPopup", 2, [](rt::Clip& popup) { popup.stop(); });
}

}  // namespace services
