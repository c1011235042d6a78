#include "shell/ads.h"

#include <stdexcept>

Ads::Ads(rt::Runtime& rt, services::Services services) : rt_(rt), svc_(services), timeline_(rt) {
    registerFields();
    registerScripts();
    save_.amendSave([this](rt::Store& store) { drag_.saveAsGoneBack(store); });
    // The outside services, in this order.
    ads_.AdMobExample();
    ratingPush_.initPush();
    ratingPush_.initRatingPrompt();
    video_.AdColonyExample();
}

Ads::~Ads() = default;

void Ads::start() {
    // The player's settings hold from the first frame (and its first sound) on.
    settings_.load();
    soundSwitches_.apply();
    labelsSwitch_.apply();
    auto root = rt_.classes().create("Ads");
    if (!root) throw std::runtime_error("the art has no main timeline (clip class 'Ads')");
    root->name = "root";
    timeline_.setRoot(root);
    rt_.stage().addChild(root);  // added by a script, the main timeline enters its frame 1 here
}

void Ads::registerFields() {
    using Saved = state::FieldTable::Saved;
    fields_.add("gametimeStart", play_.gametimeStart);
    fields_.add("timedeactive", play_.timedeactive);
    fields_.add("once", play_.once);
    fields_.add("gametimePause", play_.gametimePause);
    fields_.add("gameStatus", play_.gameStatus, Saved::Yes);
    ads_.registerFields(fields_);
    clock_.registerFields(fields_);
    bar_.registerFields(fields_);
    connectivity_.registerFields(fields_);
    video_.registerFields(fields_);
    drag_.registerFields(fields_);
    panel_.registerFields(fields_);
}

void Ads::registerScripts() {
    rt_.classes().addScript("Ads", 1, [this](rt::Clip&) { frame1(); });
    rt_.classes().addScript("Ads", 2, [this](rt::Clip&) { frame2(); });
    rt_.classes().addScript("Ads", 3, [this](rt::Clip&) { frame3(); });
    for (int f = 4; f <= 11; ++f) rt_.classes().addScript("Ads", f, [this, f](rt::Clip&) { roomView(f); });
    rt_.classes().addScript("Ads", 12, [this](rt::Clip&) { frame12(); });
    registerSplash();
    ads_.registerScripts();
    video_.registerScripts();
    offer_.registerScripts();
    connectivity_.registerScripts();
    storeLinks_.registerScripts();
    clock_.registerScripts();
    soundSwitches_.registerScripts();
    labelsSwitch_.registerScripts();
    snow_.registerScripts();
    ending_.registerScripts();
    nav_.registerScripts();
    // The inventory's, rooms', close-ups' and puzzles' classes are in the art read after the first
    // frame, so their many scripts are registered once it is read, not before the first frame.
    rt_.classes().addScriptsLater([this] {
        bar_.registerScripts();
        panel_.registerScripts();
        rooms_.registerScripts();
        closeups_.registerScripts();
        pagePuzzles_.registerScripts();
        codeLocks_.registerScripts();
        keypad_.registerScripts();
        flood_.registerScripts();
        lamps_.registerScripts();
        wheel_.registerScripts();
    });
}
