// The screens of the main timeline: splash, title, instructions, end of play and the end screen.
#include <functional>
#include <string>

#include "shell/ads.h"
#include "state/my_var.h"

namespace {
// Buttons of the screens take no keyboard focus and show the hand cursor.
void asButton(rt::DisplayObject* o) {
    if (!o) return;
    o->tabEnabled = false;
    o->buttonMode = true;
}
// A screen's button that acts on the press, subscribed under `key`.
void onPress(rt::DisplayObject* o, const char* key, std::function<void()> fn) {
    asButton(o);
    if (o) o->on(rt::EventType::PointerDown, key, [fn = std::move(fn)](const rt::Event&) { fn(); });
}
}  // namespace

void Ads::registerSplash() {
    rt_.classes().addScript("Symbol3copy27_1", 1, [this](rt::Clip& splash) {
        splash.stop();
        ads_.preloadInterstitialAd();
        video_.AdcolonyRequestFun();
        std::weak_ptr<rt::DisplayObject> weak = splash.shared_from_this();
        rt_.timers().setTimeout(
            5000,
            [weak] {
                if (auto s = weak.lock()) s->asClip()->gotoAndPlay(2);
            },
            splash.shared_from_this());
    });
    rt_.classes().addScript("Symbol3copy27_1", 256, [this](rt::Clip&) { ads_.showPendingInterstitial(); });
    rt_.classes().addScript("Symbol3copy27_1", 274, [this](rt::Clip& splash) {
        splash.stop();
        root().gotoAndStop("playpage");
    });
    // The exit dialog's button ends the application.
    rt_.classes().addScript("Symbol1copy9_2", 1, [this](rt::Clip& dialog) {
        if (auto* ok = dialog.child("okBtn")) {
            asButton(ok);
            ok->on(rt::EventType::Click, "okBtnFun", [this](const rt::Event&) { okBtnFun(); });
        }
    });
    // A decorative overlay that lets every press through.
    rt_.classes().addScript("Symbol324copy7_137", 1, [](rt::Clip& overlay) {
        overlay.mouseEnabled = false;
        overlay.mouseChildren = false;
    });
}

void Ads::frame2() {
    root().stop();
    ratingPush_.wireRateBtn();
    onPress(ctl("play_btn"), "playNow1", [this] { playNow1(); });
    // Continue is offered for a stored game that passes its checks; the player is told of one that
    // does not, and of a save folder another copy of the game holds.
    using V = state::Reading::Verdict;
    const V found = save_.offer();
    std::string note;
    if (found == V::Refused) note = "The saved game could not be read, so it cannot be continued.";
    if (found == V::Unreadable)
        note = "The saved game cannot be read just now. It is left as it is, and this game will not be saved.";
    else if (!save_.writable())
        note += (note.empty() ? "" : "\n") + std::string("The game is already open elsewhere: this copy will not be saved.");
    else if (!save_.lasts())
        note += (note.empty() ? "" : "\n") + std::string("Progress cannot be kept on this device: the game plays on, but starts anew next time.");
    if (auto* t = ctl("save_note_txt"))
        if (auto* tf = t->asText()) tf->text = note;
    rt::Clip* load = clip("loadbtn");
    if (!load) return;
    load->tabEnabled = false;
    load->gotoAndStop(1);
    if (found == V::Continue) {
        load->visible = true;
        load->gotoAndStop(2);
        load->buttonMode = true;
        load->on(rt::EventType::Click, "loadbtn_fun", [this](const rt::Event&) { loadbtn_fun(); });
    }
}

void Ads::playNow1() {
    state::MyVar::so().clear();
    play_.gameStatus = false;
    ads_.timeCnt = 0;
    root().gotoAndStop("instrcutionpage");
}

void Ads::frame3() {
    root().stop();
    ratingPush_.wireRateBtn();
    onPress(ctl("next_btns"), "nxtpage", [this] { nxtpage(); });
}

void Ads::nxtpage() {
    play_.gametimeStart = true;
    state::MyVar::monopen = true;
    ads_.initAds();
    ads_.showSmartBanner();
    root().gotoAndStop("main");
}

void Ads::loadbtn_fun() {
    play_.gametimeStart = true;
    ads_.showSmartBanner();
    save_.loadFun();
    play_.once = false;  // the first room view shown runs the first-entry setup
    state::MyVar::monopen = true;
    ads_.restartCountdown();
    root().gotoAndStop(state::MyVar::lastFrame);
}

void Ads::allremovedfuns() {
    clock_.stop();
    play_.gameStatus = true;
    ads_.endOfPlay();
    nav_.disarmArrows();
    clock_.disarmPause();
    drag_.disarm();
}

void Ads::frame12() {
    root().stop();
    ratingPush_.wireRateBtn();
    state::MyVar::monVal = false;
    play_.gametimeStart = false;
    play_.gameStatus = true;
    ads_.stopCountdown();
    rt_.input().showCursor();
    ads_.destroyAd();
    if (auto* t = ctl("total_txt"))
        if (auto* tf = t->asText()) {
            tf->embedFonts = myFormatLoaded;
            tf->text = std::to_string(clock_.score);
        }
    onPress(ctl("again_btn"), "playNow", [this] { playNow(); });
}

void Ads::playNow() {
    play_.gametimeStart = false;
    ads_.stopCountdown();
    play_.gameStatus = false;
    ads_.destroyAd();
    resetvaribl();
    state::MyVar::reset_fun();
    state::MyVar::so().clear();
    root().gotoAndStop("playpage");
}

void Ads::resetvaribl() {
    bar_.clear();
    clock_.reset();
    // Lets the next room view run the first-entry setup again, which restarts the clock and arms
    // the controls.
    play_.once = false;
    drag_.reset();
}
