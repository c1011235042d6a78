// The rate-this-app prompt, the rate buttons and push registration.
#include "runtime/log.h"
#include "services/settings.h"
#include "shell/ads.h"

void Ads::initRatingPrompt() {
    if (!svc_.rating.supported()) return;
    svc_.rating.create(settings::kRatingStoreId,
                       {"Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                        "Don't ask again"},
                       0, 3, 0);
    rt_.app().on(rt::EventType::Invoke, "appLaunched", [this](const rt::Event&) { svc_.rating.appLaunched(); });
    svc_.rating.onNotice = [](const std::string& kind) { rt::log(rt::LogLevel::Debug, "rating prompt: " + kind); };
}

void Ads::rateAppFun() {
    if (svc_.rating.supported()) svc_.rating.showRatingsPageNow();
}

void Ads::wireRateBtn() {
    if (auto* b = ctl("rateBtn")) {
        b->tabEnabled = false;
        b->buttonMode = true;
        b->on(rt::EventType::PointerDown, "rateAppFun", [this](const rt::Event&) { rateAppFun(); });
    }
}

void Ads::initPush() {
    if (!svc_.push.supported() || !svc_.push.notificationsAvailable()) return;
    setupOneSignal();
}

void Ads::setupOneSignal() {
    svc_.push.onNotice = [](const std::string& kind) { rt::log(rt::LogLevel::Debug, "push: " + kind); };
    svc_.push.setup(settings::kPushAppId, settings::kPushSender, true);
}
