#include "shell/ads.h"

#include "closeups/closeup_clips.h"
#include "closeups/room_looks.h"
#include "rooms/room_clip.h"
#include "runtime/log.h"

Ads::Ads(rt::Runtime& rt, svc::Services services) : rt_(rt), svc_(services) {
    registerScripts();
    // The outside services, in this order.
    AdMobExample();
    initPush();
    initRatingPrompt();
    AdColonyExample();
}

Ads::~Ads() = default;

void Ads::start() {
    root_ = rt_.create("Ads");
    if (!root_) throw std::runtime_error("the art has no main timeline (clip class 'Ads')");
    root_->name = "root";
    rt_.stage().addChild(root_);
    root_->enterFirstFrame();
}

rt::DisplayObject* Ads::ctl(const std::string& name) const { return root_ ? root_->child(name) : nullptr; }

rt::Clip* Ads::clip(const std::string& name) const {
    rt::DisplayObject* o = ctl(name);
    return o ? o->asClip() : nullptr;
}

void Ads::registerScripts() {
    rt_.addScript("Ads", 1, [this](rt::Clip&) { frame1(); });
    rt_.addScript("Ads", 2, [this](rt::Clip&) { frame2(); });
    rt_.addScript("Ads", 3, [this](rt::Clip&) { frame3(); });
    rt_.addScript("Ads", 4, [this](rt::Clip&) { frame4(); });
    for (int f = 5; f <= 11; ++f) rt_.addScript("Ads", f, [this, f](rt::Clip&) { roomView(f); });
    rt_.addScript("Ads", 12, [this](rt::Clip&) { frame12(); });
    registerSplash();
    registerAdBreak();
    registerInventoryBar();
    registerPauseOverlay();
    rooms::registerRoomClips(*this);
    closeups::registerRoomLooks(rt_);
    closeups::registerResting(rt_);
    closeups::registerCloseupClips(*this);
    // Two-state controls rest on the frame they are sent to.
    for (int f : {1, 2}) rt_.addScript("PauseButton", f, [](rt::Clip& c) { c.stop(); });
    // The room transition waits on its empty frame 1 and, played from frame 2, stops on its last.
    rt_.addScript("BlackTween", 1, [](rt::Clip& c) { c.stop(); });
    rt_.addScript("BlackTween", 8, [](rt::Clip& c) {
        c.stop();
        c.visible = false;
    });
}
