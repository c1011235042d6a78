/*
 * Turns the ad network's notices into retries, banner requests and cover calls, and runs a
 * one-second timer that counts down seconds of play. When the count runs out, the holder `nMc`
 * goes to "adv"; the last frame of its insert asks for an interstitial and moves the holder on to
 * "ends", which asks for the standard banner. Whether a break is on is read from the holder's
 * label, and that same test holds the count still.
 */
#include "services/ad_service.h"

#include <string>

#include "runtime/log.h"
#include "services/settings.h"
#include "state/my_var.h"

namespace services {

void AdService::registerFields(state::FieldTable& fields) {
    // A countdown that cannot be trusted starts again.
    fields.add("timeCnt", timeCnt, state::FieldTable::Saved::Yes, {0, kPeriod, kPeriod});
    fields.add("smartVis1", smartVis1);
    fields.add("smartVis2", smartVis2);
    fields.add("adStatus", adStatus);
}

void AdService::AdMobExample() {
    if (!ads_.supported()) return;
    ads_.init(std::string(settings::kBannerUnit));
    // The handler keeps a bare `this` inside a network that this class does not own, so the
    // service has to exist whenever a notice arrives.
    ads_.onNotice = [this](const AdNetwork::Notice& n) {
        using K = AdNetwork::Notice;
        switch (n.kind) {
            case K::Failed:
                rt::log(rt::LogLevel::Debug, std::string(n.interstitial ? "interstitial" : "banner") +
                                                 " ad failed: " + n.reason);
                // A failed interstitial waits in the backoff, while a failed banner asks for the
                // standard one at once, and only during play.
                if (n.interstitial) retry_.later([this] { preloadInterstitialAd(); });
                else if (play_.gametimeStart) showAdBottomCenter();
                break;
            case K::Received:
                rt::log(rt::LogLevel::Debug, std::string(n.interstitial ? "interstitial" : "banner") + " ad received");
                if (auto* t = tl_.ctl("ftxt"))
                    if (auto* tf = t->asText()) tf->text = "success";
                if (n.interstitial) retry_.filled();
                // With the smart banner asked for, a leftover standard flag would make
                // showSmartBanner return early.
                if (smartVis1) smartVis2 = false;
                break;
            case K::Dismissed:
                rt::log(rt::LogLevel::Debug, "full-screen ad dismissed");
                cover_.fullScreenAdClosed(FullScreenAd::Interstitial);
                // The next one is loaded without being shown, so it can be ready for
                // showPendingInterstitial.
                preloadInterstitialAd();
                break;
            case K::Presented:
                rt::log(rt::LogLevel::Debug, "full-screen ad presented");
                cover_.fullScreenAdOpened(FullScreenAd::Interstitial);
                break;
            case K::LeftApp: rt::log(rt::LogLevel::Debug, "user left the app from an ad"); break;
        }
    };
}

void AdService::showSmartBanner() {
    if (!ads_.supported() || smartVis2) return;
    smartVis1 = true;
    destroyAd();
    ads_.showBanner(AdNetwork::Banner::Smart);
}

void AdService::showAdBottomCenter() {
    if (!ads_.supported() || smartVis1) return;
    smartVis2 = true;
    ads_.showBanner(AdNetwork::Banner::Standard);
}

void AdService::destroyAd() {
    if (!ads_.supported()) return;
    smartVis2 = false;
    ads_.removeBanner();
}

void AdService::preloadInterstitialAd() {
    if (!ads_.supported()) return;
    // This load takes the place of a waiting retry. The length of the backoff's pause is kept,
    // since only a filled load resets it.
    retry_.cancel();
    if (!ads_.loadInterstitial(std::string(settings::kInterstitialUnit), false))
        rt::log(rt::LogLevel::Debug, "interstitial preload refused: one is still pending");
}

void AdService::showInterstitialAd() {
    if (!ads_.supported()) return;
    retry_.cancel();
    if (!ads_.loadInterstitial(std::string(settings::kInterstitialUnit), true))
        rt::log(rt::LogLevel::Debug, "interstitial load refused: one is still pending");
}

void AdService::showPendingInterstitial() {
    if (!ads_.supported()) return;
    if (ads_.interstitialReady()) ads_.showInterstitial();
}

void AdService::initAds() {
    if (!play_.gameStatus) {
        timeCnt = kPeriod;
        restartCountdown();
    } else {
        stopCountdown();
    }
}

void AdService::showCountdown() {
    if (auto* t = tl_.ctl("txt1"))
        if (auto* tf = t->asText()) tf->text = std::to_string(static_cast<int>(timeCnt));
}

void AdService::restartCountdown() {
    // Clearing the old timer first keeps a single one running; two would take two seconds off the
    // count every second. `timeCnt` is left as it is.
    rt::Runtime& rt = tl_.runtime();
    if (tInt) rt.clearTimer(tInt);
    tInt = rt.setInterval(1000, [this] { timerFun(); });
}

void AdService::stopCountdown() {
    tl_.runtime().clearTimer(tInt);
    tInt = 0;
}

// The timer keeps ticking while play is held, but such ticks return before the count moves. From
// 420 it therefore takes 420 counted ticks, seven minutes of play, to reach a break.
void AdService::timerFun() {
    if (!play_.gametimeStart || play_.timedeactive || play_.gametimePause || state::MyVar::monVal || state::MyVar::Hint_clicked ||
        play_.gameStatus || breakShowing())
        return;
    timeCnt -= 1;
    showCountdown();
    if (timeCnt <= 0) {
        // The text already shows 0 here and keeps it through the break; the next counted tick
        // writes 419.
        timeCnt = kPeriod;
        if (rt::Clip* nMc = tl_.clip("nMc")) nMc->gotoAndStop("adv");
        restartCountdown();
    }
}

// Play can end while a break's insert counts down (the exit door opens meanwhile): the holder goes
// back to idle, so the insert never reaches its end, asks for no interstitial over the end screen
// and starts no countdown.
void AdService::endOfPlay() {
    stopCountdown();
    adStatus = false;  // a break held by the background ends with it
    if (breakShowing()) tl_.clip("nMc")->gotoAndStop(1);
}

bool AdService::breakShowing() const {
    rt::Clip* nMc = tl_.clip("nMc");
    return nMc && nMc->currentLabel() == "adv";
}

// Null also when the holder has no child `ins` or that child is not a clip.
rt::Clip* AdService::insert() const {
    rt::DisplayObject* ins = breakShowing() ? tl_.clip("nMc")->child("ins") : nullptr;
    return ins ? ins->asClip() : nullptr;
}

void AdService::holdBreak() {
    rt::Clip* ins = insert();
    if (!ins || ins->currentFrame() < 2 || ins->currentFrame() > 88) return;
    // Set only when the insert was really stopped, so resumeBreak never starts one that was left
    // running, such as at frame 89.
    adStatus = true;
    ins->stop();
}

void AdService::resumeBreak() {
    if (!adStatus || !breakShowing()) return;
    adStatus = false;
    if (rt::Clip* ins = insert()) ins->play();
}

void AdService::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    // The holder stops on each of its frames; its "ends" frame falls back to the standard banner.
    for (int f : {1, 2, 5}) rt.addScript("Symbol70copy2_4", f, [](rt::Clip& c) { c.stop(); });
    rt.addScript("Symbol70copy2_4", 3, [this](rt::Clip& c) {
        c.stop();
        showAdBottomCenter();
    });
    // The insert's last frame asks for an interstitial and restarts the countdown.
    rt.addScript("Symbol69copy3_5", 122, [this](rt::Clip&) {
        showInterstitialAd();
        // Starting the timer afresh gives the first second after the break its full length.
        restartCountdown();
        // Leaving "adv" makes breakShowing false, which lets the count move again.
        if (rt::Clip* nMc = tl_.clip("nMc")) nMc->gotoAndStop("ends");
    });
}

}  // namespace services
