// The screens of the main timeline: splash, title, instructions, end of play and the end screen.
#include <string>

#include "runtime/log.h"
#include "shell/ads.h"
#include "state/save_record.h"
#include "state/my_var.h"

namespace {
// Buttons of the screens take no keyboard focus and show the hand cursor.
void asButton(rt::DisplayObject* o) {
    if (!o) return;
    o->tabEnabled = false;
    o->buttonMode = true;
}
}  // namespace

void Ads::registerSplash() {
    rt_.addScript("Symbol3copy27_1", 1, [this](rt::Clip& splash) {
        splash.stop();
        preloadInterstitialAd();
        AdcolonyRequestFun();
        std::weak_ptr<rt::DisplayObject> weak = splash.shared_from_this();
        rt_.setTimeout(
            5000,
            [weak] {
                if (auto s = weak.lock()) s->asClip()->gotoAndPlay(2);
            },
            splash.shared_from_this());
    });
    rt_.addScript("Symbol3copy27_1", 256, [this](rt::Clip&) { showPendingInterstitial(); });
    rt_.addScript("Symbol3copy27_1", 274, [this](rt::Clip& splash) {
        splash.stop();
        root_->gotoAndStop("playpage");
    });
    // The exit dialog's button ends the application.
    rt_.addScript("Symbol1copy9_2", 1, [this](rt::Clip& dialog) {
        if (auto* ok = dialog.child("okBtn")) {
            asButton(ok);
            ok->on(rt::EventType::Click, "okBtnFun", [this](const rt::Event& e) { okBtnFun(e); });
        }
    });
    // A decorative overlay that lets every press through.
    rt_.addScript("Symbol324copy7_137", 1, [](rt::Clip& overlay) {
        overlay.mouseEnabled = false;
        overlay.mouseChildren = false;
    });
}

void Ads::frame2() {
    root_->stop();
    wireRateBtn();
    auto* play = ctl("play_btn");
    asButton(play);
    if (play) play->on(rt::EventType::PointerDown, "playNow1", [this](const rt::Event&) { playNow1(); });
    rt::Clip* load = clip("loadbtn");
    if (!load) return;
    load->tabEnabled = false;
    load->gotoAndStop(1);
    // Continue is offered for a stored game that can be continued: one with a room view to land on.
    rt::Store& store = MyVar::so();
    if (store.size() == 0) return;
    if (savegame::readSaveRecord(store)) {
        load->visible = true;
        load->gotoAndStop(2);
        load->buttonMode = true;
        load->on(rt::EventType::Click, "loadbtn_fun", [this](const rt::Event&) { loadbtn_fun(); });
    }
}

void Ads::playNow1() {
    MyVar::so().clear();
    gameStatus = false;
    timeCnt = 0;
    root_->gotoAndStop("instrcutionpage");
}

void Ads::frame3() {
    root_->stop();
    wireRateBtn();
    auto* next = ctl("next_btns");
    asButton(next);
    if (next) next->on(rt::EventType::PointerDown, "nxtpage", [this](const rt::Event&) { nxtpage(); });
}

void Ads::nxtpage() {
    gametimeStart = true;
    MyVar::monopen = true;
    initAds();
    showSmartBanner();
    root_->gotoAndStop("main");
}

void Ads::loadbtn_fun() {
    gametimeStart = true;
    showSmartBanner();
    loadFun();
    MyVar::monopen = true;
    if (tInt) rt_.clearTimer(tInt);
    tInt = rt_.setInterval(1000, [this] { timerFun(); });
    root_->gotoAndStop(MyVar::lastFrame);
}

void Ads::allremovedfuns() {
    rt_.clearTimer(gid);
    gid = 0;
    gameStatus = true;
    const char* arrows[] = {"Right_btn", "Left_btn", "Up_btn", "Down_btn"};
    const char* handlers[] = {"Right_btnFun", "Left_btnFun", "Up_btnFun", "Down_btnFun"};
    for (int k = 0; k < 4; ++k)
        if (auto* b = ctl(arrows[k])) b->off(rt::EventType::PointerDown, handlers[k]);
    if (auto* p = ctl("pause_btn")) p->off(rt::EventType::PointerDown, "pauseGame");
    if (auto* bar = ctl("pannals"))
        if (auto* content = bar->child("content"))
            for (int id = 1; id <= total; ++id)
                if (auto* icon = content->child("md" + std::to_string(id))) {
                    icon->buttonMode = false;
                    icon->off(rt::EventType::PointerDown, "pannalscontentclicks");
                }
    rt_.stage().off(rt::EventType::PointerUp, "hitfunscheck");
}

void Ads::frame12() {
    root_->stop();
    wireRateBtn();
    MyVar::monVal = false;
    gametimeStart = false;
    gameStatus = true;
    rt_.clearTimer(tInt);
    tInt = 0;
    rt_.showCursor();
    destroyAd();
    if (auto* t = ctl("total_txt"))
        if (auto* tf = t->asText()) {
            tf->embedFonts = myFormatLoaded;
            tf->text = std::to_string(score);
        }
    auto* again = ctl("again_btn");
    asButton(again);
    if (again) again->on(rt::EventType::PointerDown, "playNow", [this](const rt::Event&) { playNow(); });
}

void Ads::playNow() {
    gametimeStart = false;
    rt_.clearTimer(tInt);
    tInt = 0;
    gameStatus = false;
    destroyAd();
    resetvaribl();
    MyVar::reset_fun();
    MyVar::so().clear();
    root_->gotoAndStop("playpage");
}

void Ads::resetvaribl() {
    array.clear();
    score = 0;
    timerunss = 0;
    once = false;
    coomonboo = abcdefgh = false;
    a = i = ans = 0;
    total = 67;
}
