/*
 * Plays the part of banner, interstitial and video ads, push messages, a rating prompt and the
 * device, using runtime timers and clips on the stage. A request is noted in the call log and
 * starts a one-shot timer; when that fires, the fill settings decide between an ad and a refusal,
 * and the outcome goes out through onNotice. Interstitials and videos share one path: FullScreenAd
 * opens a clip through AdScreen, counts down and closes by button, timer or call. AdScreen keeps
 * the banner hidden while a full-screen ad is open. SimDevice answers device queries and compares
 * network interface lists between polls.
 */
#include "platform/simulated_services.h"

#include <sys/utsname.h>

#include <algorithm>
#include <utility>

#include "runtime/log.h"

namespace platform {

void CallLog::add(const std::string& c) {
    calls.push_back(c);
    rt::log(rt::LogLevel::Debug, "service: " + c);
}

// ---- timers ----

SimTimers::~SimTimers() {
    // The callbacks capture the objects that started them, so timers left in the runtime could
    // call into destroyed ones. Clearing covers the timers whose id no caller kept.
    for (rt::TimerId id : oneShots_) rt_.timers().clearTimer(id);
    for (rt::TimerId id : intervals_) rt_.timers().clearTimer(id);
}

// Ids of one-shots that have already fired are dropped here, at the next start, so the list does
// not grow with each timer ever used.
rt::TimerId SimTimers::after(double ms, std::function<void()> fn) {
    std::erase_if(oneShots_, [this](rt::TimerId id) { return !rt_.timers().timerActive(id); });
    rt::TimerId id = rt_.timers().setTimeout(ms, std::move(fn));
    oneShots_.push_back(id);
    return id;
}

rt::TimerId SimTimers::every(double ms, std::function<void()> fn) {
    rt::TimerId id = rt_.timers().setInterval(ms, std::move(fn));
    intervals_.push_back(id);
    return id;
}

// Zero stands for "no timer". The caller's id is zeroed too, so a second cancel of the same
// variable does nothing.
void SimTimers::cancel(rt::TimerId& id) {
    if (!id) return;
    rt_.timers().clearTimer(id);
    std::erase(oneShots_, id);
    std::erase(intervals_, id);
    id = 0;
}

// Counts by asking the runtime, since fired one-shots stay in the list until the next after().
int SimTimers::pendingOneShots() const {
    return static_cast<int>(
        std::count_if(oneShots_.begin(), oneShots_.end(), [this](rt::TimerId id) { return rt_.timers().timerActive(id); }));
}

// ---- what a player sees ----

AdScreen::~AdScreen() {
    for (auto& c : clips_) c->destroy();
}

// Runs at the first clip lookup. The flag is set before the loop, so a clip missing from the art
// is warned about once and not looked for again.
void AdScreen::place() {
    if (placed_) return;
    placed_ = true;
    const std::pair<const char*, const char*> parts[] = {
        {kBanner, "SimBanner"}, {kInterstitial, "SimInterstitial"}, {kVideo, "SimVideo"}};
    for (const auto& [name, className] : parts) {
        auto c = rt_.classes().create(className);
        if (!c) {
            rt::log(rt::LogLevel::Warn, std::string("the art has no clip '") + className +
                                            "': that simulated ad is not drawn");
            continue;
        }
        c->name = name;
        c->visible = false;
        rt_.stage().addChild(c);
        clips_.push_back(c);
    }
}

// Null when the art lacks the clip. Callers then skip the drawing only; timers and notices go on
// as usual.
rt::Clip* AdScreen::clip(const std::string& name) {
    place();
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

void AdScreen::showBanner(int frame) {
    bannerUp_ = true;
    if (rt::Clip* b = clip(kBanner)) b->gotoAndStop(frame);
    coverBanner();
}

void AdScreen::removeBanner() {
    bannerUp_ = false;
    coverBanner();
}

rt::Clip* AdScreen::openFullScreen(const std::string& name) {
    // The name is entered even when there is no clip, and only once, so one closeFullScreen is
    // enough to bring the banner back.
    if (std::find(open_.begin(), open_.end(), name) == open_.end()) open_.push_back(name);
    rt::Clip* c = clip(name);
    if (c) {
        c->visible = true;
        rt_.stage().setChildIndex(c, rt_.stage().numChildren() - 1);  // the latest on top
    }
    coverBanner();
    return c;
}

void AdScreen::closeFullScreen(const std::string& name) {
    std::erase(open_, name);
    if (rt::Clip* c = clip(name)) c->visible = false;
    coverBanner();
}

// A full-screen ad lies over the banner: the banner is seen again once the last one closes.
void AdScreen::coverBanner() {
    if (rt::Clip* b = clip(kBanner)) b->visible = bannerUp_ && open_.empty();
}

// ---- banner and interstitial ads ----

void SimAdNetwork::notice(Notice::Kind kind, bool interstitial, const std::string& reason) {
    if (onNotice) onNotice({kind, interstitial, reason});
}

void SimAdNetwork::init(const std::string&) { log_.add("ads.init"); }

// The latest request wins: a load still pending is cancelled. A banner already up stays until the
// new one arrives, and also when the new one is not filled.
void SimAdNetwork::showBanner(Banner kind) {
    log_.add(kind == Banner::Smart ? "ads.showBanner smart" : "ads.showBanner standard");
    timers_.cancel(bannerLoad_);
    bannerLoad_ = timers_.after(SimTimes::kBannerLoad, [this, kind] {
        bannerLoad_ = 0;
        if (!fill_.banner) {
            log_.add("ads.banner not filled");
            notice(Notice::Failed, false, "no fill");
            return;
        }
        shownBanner_ = kind;
        screen_.showBanner(kind == Banner::Smart ? 1 : 2);
        log_.add(kind == Banner::Smart ? "ads.banner shown smart" : "ads.banner shown standard");
        notice(Notice::Received, false);
    });
}

void SimAdNetwork::removeBanner() {
    timers_.cancel(bannerLoad_);
    shownBanner_.reset();
    screen_.removeBanner();
    log_.add("ads.removeBanner");
}

// Refused while one is loading, and when one is waiting and the caller only wants a preload. With
// one waiting and showWhenLoaded true, no new load starts and the waiting one is used.
bool SimAdNetwork::loadInterstitial(const std::string&, bool showWhenLoaded) {
    if (interstitialLoad_ || (interstitialLoaded_ && !showWhenLoaded)) {
        log_.add("ads.loadInterstitial refused");
        return false;
    }
    if (interstitialLoaded_) {
        log_.add("ads.loadInterstitial show (one is waiting)");
        showInterstitial();
        return true;
    }
    showWhenLoaded_ = showWhenLoaded;
    log_.add(showWhenLoaded ? "ads.loadInterstitial show" : "ads.loadInterstitial preload");
    interstitialLoad_ = timers_.after(SimTimes::kInterstitialLoad, [this] {
        interstitialLoad_ = 0;
        if (!fill_.interstitial) {
            log_.add("ads.interstitial not filled");
            notice(Notice::Failed, true, "no fill");
            return;
        }
        interstitialLoaded_ = true;
        log_.add("ads.interstitial loaded");
        notice(Notice::Received, true);
        // Tested again because the Received handler may itself have shown the ad, which clears
        // interstitialLoaded_.
        if (showWhenLoaded_ && interstitialLoaded_) showInterstitial();
    });
    return true;
}

void FullScreenAd::open(double ms, std::string countdown, std::function<void()> onClose) {
    showing_ = true;
    countdown_ = std::move(countdown);
    onClose_ = std::move(onClose);
    clip_ = screen_.openFullScreen(name_);
    // Whole seconds, the fraction cut off: 5500 ms starts the countdown at 5.
    secondsLeft_ = static_cast<int>(ms / 1000);
    showTime();
    if (auto* button = clip_ ? clip_->child("close") : nullptr)
        button->on(rt::EventType::Click, "closeFullScreen", [this](const rt::Event&) { close(); });
    tick_ = timers_.every(1000, [this] {
        --secondsLeft_;
        showTime();
    });
    autoClose_ = timers_.after(ms, [this] {
        // This timer has just fired, so its id is zeroed before close() would try to cancel it.
        autoClose_ = 0;
        close();
    });
}

void FullScreenAd::showTime() {
    if (!clip_) return;
    if (auto* t = clip_->child("time_txt"))
        if (auto* tf = t->asText()) tf->text = countdown_ + " " + std::to_string(secondsLeft_) + " s";
}

// The button, the timer and outside calls all end here; the showing_ test makes sure onClose runs
// once per opening.
bool FullScreenAd::close() {
    if (!showing_) return false;
    timers_.cancel(autoClose_);
    timers_.cancel(tick_);
    showing_ = false;
    clip_ = nullptr;
    screen_.closeFullScreen(name_);
    // Runs last, from a local: the ad is already fully closed, so the callback may open another
    // one, and overwriting onClose_ then does not destroy the function being run.
    if (auto done = std::move(onClose_)) done();
    return true;
}

void SimAdNetwork::showInterstitial() {
    if (!interstitialLoaded_ || fullScreen_.showing()) return;
    interstitialLoaded_ = false;
    log_.add("ads.showInterstitial");
    fullScreen_.open(SimTimes::kInterstitialShown, "closes by itself in", [this] {
        log_.add("ads.dismissInterstitial");
        notice(Notice::Dismissed, true);
    });
    notice(Notice::Presented, true);
}

void SimAdNetwork::dismissInterstitial() { fullScreen_.close(); }

// ---- video ads ----

void SimVideoAds::notice(Notice::Kind kind, std::optional<Ad> ad, std::optional<std::string> zone) {
    if (onNotice) onNotice({kind, std::move(ad), std::move(zone)});
}

void SimVideoAds::configure(const std::string&, const std::string& zone) {
    zone_ = zone;
    log_.add("video.configure");
}

void SimVideoAds::request(const std::string& zone) {
    if (load_) {
        log_.add("video.request ignored: one is loading");
        return;
    }
    log_.add("video.request");
    // The zone is copied, as the timer outlives the call. It is compared with zone_ on firing, so
    // a configure() made meanwhile counts.
    load_ = timers_.after(SimTimes::kVideoLoad, [this, zone] {
        load_ = 0;
        if (!fill_.video || zone != zone_) {
            log_.add("video.request not filled");
            notice(Notice::RequestNotFilled, std::nullopt, zone);
            return;
        }
        if (ready_) notice(Notice::Expiring, ready_);  // a newer ad replaces the one not shown
        // Each filled ad gets a new id, so showAd refuses an older Ad the caller still holds.
        ready_ = Ad{nextId_++, zone};
        log_.add("video.request filled");
        notice(Notice::RequestFilled, ready_);
    });
}

void SimVideoAds::showAd(const Ad& ad) {
    if (fullScreen_.showing() || !ready_ || ready_->id != ad.id) {
        log_.add("video.show refused: that ad is not ready");
        return;
    }
    // Kept apart from ready_, because a request made while the video plays may fill ready_ with
    // another ad before Closed is sent.
    shown_ = ready_;
    ready_.reset();
    log_.add("video.show");
    fullScreen_.open(SimTimes::kVideoPlays, "the video ends in", [this] {
        log_.add("video.close");
        notice(Notice::Closed, shown_);
    });
    notice(Notice::Opened, shown_);
}

void SimVideoAds::closeVideo() { fullScreen_.close(); }

// ---- push and rating ----

void SimPush::setup(const std::string&, const std::string&, bool option) {
    log_.add(std::string("push.setup ") + (option ? "true" : "false"));
    // The id is not kept, so this timer cannot be cancelled singly, and each setup call leads to
    // its own registration.
    timers_.after(SimTimes::kPushRegistration, [this] {
        log_.add("push.token registered");
        if (onNotice) onNotice("token registered");
    });
}

void SimRating::create(const std::string&, const Texts& texts, double a, double b, double c) {
    texts_ = texts;
    conditions_ = {a, b, c};
    log_.add("rating.create " + texts.title);
}

void SimRating::appLaunched() {
    ++launches_;
    log_.add("rating.appLaunched");
}

void SimRating::showRatingsPageNow() {
    log_.add("rating.showRatingsPageNow");
    device_.openUrl(ratingPage_);
}

// ---- the device ----

SimDevice::SimDevice(CallLog& log, bool phone, bool openUrlsForReal, std::function<InterfaceList()> system)
    : log_(log),
      phone_(phone),
      openForReal_(openUrlsForReal),
      system_(system ? std::move(system) : systemNetworkInterfaces) {}

void SimDevice::stopAllSounds() {
    log_.add("stopAllSounds");
    if (sounds_) sounds_->stopAll();
}

std::string SimDevice::architecture() const {
    if (phone_) return "ARM";
    utsname u{};
    if (::uname(&u) == 0) return u.machine;
    return "unknown";
}

// Does not end the process itself: it raises exit_ and tells onExit.
void SimDevice::exitApp() {
    log_.add("exitApp");
    exit_ = true;
    if (onExit) onExit();
}

void SimDevice::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        rt::log(rt::LogLevel::Warn, "not opening '" + url + "': only http and https addresses are opened");
        return;
    }
    // Recorded before the attempt, so the list also holds addresses that were not really opened or
    // failed to open.
    urls_.push_back(url);
    log_.add("openUrl " + url);
    if (!openForReal_) return;
    std::string err;
    if (!opener_.open(url, err)) rt::log(rt::LogLevel::Warn, "could not open " + url + ": " + err);
}

SimDevice::InterfaceList SimDevice::networkInterfaces() const {
    if (override_) return *override_;
    InterfaceList now = system_();
    // The first list handed out becomes the baseline for polling. Later reads leave it alone, so
    // they cannot swallow a change that pollNetwork has yet to report.
    if (!watcher_) watcher_.emplace(now);
    return now;
}

void SimDevice::setNetworkOverride(std::optional<InterfaceList> list) {
    override_ = std::move(list);
    // From now on a poll compares with the system's list as it stands.
    if (!override_) systemChanged();
}

// With an override set, the system is not even read and no change is reported.
bool SimDevice::pollNetwork() { return !override_ && systemChanged(); }

bool SimDevice::systemChanged() {
    InterfaceList now = system_();
    if (!watcher_) {
        watcher_.emplace(std::move(now));
        return false;  // the first sight is no change
    }
    return watcher_->changed(std::move(now));
}

}  // namespace platform
