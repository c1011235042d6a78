// Start-up (the main timeline's frame 1) and the application lifecycle.
#include "shell/ads.h"
#include "state/my_var.h"

void Ads::frame1() {
    // 1. Connectivity: the gate is not armed yet, so this can only hide the popup.
    connectivity_.hasWifi = connectivity_.hasMobile = false;
    if (auto* p = ctl("popUp")) p->visible = false;
    connectivity_.isConnectionOn();
    rt_.app().on(rt::EventType::NetworkChange, "onNetwork_ChangeHandler",
                 [this](const rt::Event&) { connectivity_.onNetwork_ChangeHandler(); });
    // 2. Stop on frame 1.
    root().stop();
    // 3. The stage keeps its design size and is stretched to the screen by the platform layer;
    //    touches arrive as single pointer events.
    // 4. Shell state.
    play_.gametimePause = play_.gameStatus = play_.timedeactive = play_.gametimeStart = false;
    ads_.timeCnt = 0;
    // 5. Resume on every activation of the stage.
    rt_.stage().on(rt::EventType::Activate, "onResume", [this](const rt::Event&) { onResume(); });
    // 6. Lifecycle handlers only on a phone.
    if (svc_.device.architecture() == "ARM") {
        phoneLifecycle_ = true;
        rt_.app().on(rt::EventType::Activate, "handleActivate", [this](const rt::Event&) { handleActivate(); });
        rt_.app().on(rt::EventType::Deactivate, "handleDeactivate", [this](const rt::Event&) { handleDeactivate(); });
        // The back key is not consumed: the system sends the app to the background and the
        // deactivation handler runs.
        rt_.app().on(rt::EventType::KeyDown, "handleKeys", [](const rt::Event&) {});
    }
    // 7. The rest of the play state.
    bar_.clear();
    play_.once = false;
    clock_.reset();
    drag_.reset();
    hints_.reset();
    myFormatLoaded = true;
}

void Ads::handleActivate() {
    appActive_ = true;
    svc_.device.keepAwake();
}

void Ads::handleDeactivate() {
    appActive_ = false;
    toBackground();
}

// While a full-screen ad still covers the game, the activation does not bring it back: the ad's
// closing does.
void Ads::onResume() {
    if (inFront()) backInFront();
}

void Ads::toBackground() {
    svc_.device.stopAllSounds();
    ads_.holdBreak();
    if (play_.gametimeStart) play_.timedeactive = true;
    if (play_.once) {
        save_.saveFun();
        if (save_.writable()) showSavedSign();
    }
}

void Ads::backInFront() {
    ads_.resumeBreak();
    play_.timedeactive = false;
    hideSavedSignSoon();
}

void Ads::showSavedSign() {
    rt::DisplayObject* sign = ctl("saved_sign");
    if (!sign) return;
    sign->off(rt::EventType::EnterFrame, "savedSignFun");
    sign->visible = true;
}

// The sign stays while the game is away and a moment after it is back, so the player sees it. It
// goes on the clock, frame by frame, not by a timer: nothing waits for it.
void Ads::hideSavedSignSoon() {
    rt::DisplayObject* sign = ctl("saved_sign");
    if (!sign || !sign->visible) return;
    constexpr double kShownAfterReturnMs = 2000;
    const double until = rt_.nowMs() + kShownAfterReturnMs;
    std::weak_ptr<rt::DisplayObject> weak = sign->shared_from_this();
    sign->on(rt::EventType::EnterFrame, "savedSignFun", [this, weak, until](const rt::Event&) {
        auto s = weak.lock();
        if (!s || rt_.nowMs() < until) return;
        s->visible = false;
        s->off(rt::EventType::EnterFrame, "savedSignFun");
    });
}

// On a phone a full-screen ad is a screen of its own: the game goes to the background under it and
// comes back when the last one closes. Elsewhere the game's screen goes on under it, as it does when
// the application goes to the background there. Going to the background again while already there
// changes nothing but saves once more.
void Ads::fullScreenAdOpened(services::FullScreenAd ad) {
    if (!phoneLifecycle_) return;
    coveredBy_[static_cast<int>(ad)] = true;
    toBackground();
}

void Ads::fullScreenAdClosed(services::FullScreenAd ad) {
    if (!phoneLifecycle_) return;
    coveredBy_[static_cast<int>(ad)] = false;
    if (inFront()) backInFront();
}

void Ads::okBtnFun() { svc_.device.exitApp(); }
