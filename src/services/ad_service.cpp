// Banner and interstitial ads, and the countdown to the next ad break.
#include "runtime/log.h"
#include "services/settings.h"
#include "shell/ads.h"
#include "state/my_var.h"

void Ads::AdMobExample() {
    if (!svc_.ads.supported()) return;
    svc_.ads.init(settings::kBannerUnit);
    svc_.ads.onNotice = [this](const svc::AdNetwork::Notice& n) {
        using K = svc::AdNetwork::Notice;
        switch (n.kind) {
            case K::Failed:
                rt::log(rt::LogLevel::Debug, "ad failed: " + n.reason);
                if (n.interstitial) preloadInterstitialAd();
                else if (gametimeStart) showAdBottomCenter();
                break;
            case K::Received:
                if (auto* t = ctl("ftxt"))
                    if (auto* tf = t->asText()) tf->text = "success";
                if (smartVis1) smartVis2 = false;
                break;
            case K::Dismissed: preloadInterstitialAd(); break;
            case K::Presented: rt::log(rt::LogLevel::Debug, "full-screen ad presented"); break;
            case K::LeftApp: rt::log(rt::LogLevel::Debug, "user left the app from an ad"); break;
        }
    };
}

void Ads::showSmartBanner() {
    if (!svc_.ads.supported() || smartVis2) return;
    smartVis1 = true;
    destroyAd();
    svc_.ads.showBanner(svc::AdNetwork::Banner::Smart);
}

void Ads::showAdBottomCenter() {
    if (!svc_.ads.supported() || smartVis1) return;
    smartVis2 = true;
    svc_.ads.showBanner(svc::AdNetwork::Banner::Standard);
}

void Ads::destroyAd() {
    if (!svc_.ads.supported()) return;
    smartVis2 = false;
    svc_.ads.removeBanner();
}

void Ads::preloadInterstitialAd() {
    if (!svc_.ads.supported()) return;
    if (!svc_.ads.loadInterstitial(settings::kInterstitialUnit, false))
        rt::log(rt::LogLevel::Debug, "interstitial preload refused: one is still pending");
}

void Ads::showInterstitialAd() {
    if (!svc_.ads.supported()) return;
    if (!svc_.ads.loadInterstitial(settings::kInterstitialUnit, true))
        rt::log(rt::LogLevel::Debug, "interstitial load refused: one is still pending");
}

void Ads::showPendingInterstitial() {
    if (!svc_.ads.supported()) return;
    if (svc_.ads.interstitialReady()) svc_.ads.showInterstitial();
}

void Ads::initAds() {
    if (!gameStatus) {
        timeCnt = 420;
        if (tInt) rt_.clearTimer(tInt);
        tInt = rt_.setInterval(1000, [this] { timerFun(); });
    } else {
        rt_.clearTimer(tInt);
        tInt = 0;
    }
}

void Ads::timerFun() {
    rt::Clip* nMc = clip("nMc");
    bool adBreak = nMc && nMc->currentLabel() == "adv";
    if (!gametimeStart || timedeactive || gametimePause || MyVar::monVal || MyVar::Hint_clicked || gameStatus ||
        adBreak)
        return;
    timeCnt -= 1;
    if (auto* t = ctl("txt1"))
        if (auto* tf = t->asText()) tf->text = std::to_string(static_cast<int>(timeCnt));
    if (timeCnt <= 0) {
        timeCnt = 420;
        if (nMc) nMc->gotoAndStop("adv");
        rt_.clearTimer(tInt);
        tInt = rt_.setInterval(1000, [this] { timerFun(); });
    }
}

void Ads::registerAdBreak() {
    // The holder stops on each of its frames; its "ends" frame falls back to the standard banner.
    for (int f : {1, 2, 5}) rt_.addScript("Symbol70copy2_4", f, [](rt::Clip& c) { c.stop(); });
    rt_.addScript("Symbol70copy2_4", 3, [this](rt::Clip& c) {
        c.stop();
        showAdBottomCenter();
    });
    // The insert's last frame asks for an interstitial and restarts the countdown.
    rt_.addScript("Symbol69copy3_5", 122, [this](rt::Clip&) {
        showInterstitialAd();
        rt_.clearTimer(tInt);
        tInt = rt_.setInterval(1000, [this] { timerFun(); });
        if (rt::Clip* nMc = clip("nMc")) nMc->gotoAndStop("ends");
    });
}
