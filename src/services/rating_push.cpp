/*
 * Sets up the rating prompt and push registration, and makes rate buttons open the rating page.
 * Each set-up step leaves early when its service is unsupported, so neither listener nor notice
 * handler is attached then. The shell runs both from its constructor, before any screen exists.
 */
#include "services/rating_push.h"

#include <string>

#include "runtime/log.h"
#include "services/settings.h"

namespace services {

void RatingPush::initRatingPrompt() {
    if (!rating_.supported()) return;
    rating_.create(std::string(settings::kRatingStoreId),
                   {"Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                    "Don't ask again"},
                   0, 3, 0);
    tl_.runtime().app().on(rt::EventType::Invoke, "appLaunched", [this](const rt::Event&) { rating_.appLaunched(); });
    rating_.onNotice = [](const std::string& kind) { rt::log(rt::LogLevel::Debug, "rating prompt: " + kind); };
}

void RatingPush::rateAppFun() {
    // Support is tested at the press, so a rate button is wired either way and merely does nothing
    // without the service.
    if (rating_.supported()) rating_.showRatingsPageNow();
}

void RatingPush::wireRateBtn() {
    if (auto* b = tl_.ctl("rateBtn")) wireRateBtn(*b);
}

void RatingPush::wireRateBtn(rt::DisplayObject& b) {
    b.tabEnabled = false;
    b.buttonMode = true;
    b.on(rt::EventType::PointerDown, "rateAppFun", [this](const rt::Event&) { rateAppFun(); });
}

void RatingPush::initPush() {
    if (!push_.supported() || !push_.notificationsAvailable()) return;
    setupOneSignal();
}

void RatingPush::setupOneSignal() {
    // Set before setup, so notices raised during it reach the log.
    push_.onNotice = [](const std::string& kind) { rt::log(rt::LogLevel::Debug, "push: " + kind); };
    push_.setup(std::string(settings::kPushAppId), std::string(settings::kPushSender), true);
}

}  // namespace services
