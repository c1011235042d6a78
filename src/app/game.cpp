#include "app/game.h"

#include "services/settings.h"
#include "state/my_var.h"

namespace {

// The art a launch makes clips of before the first frame is drawn, in one file: the main timeline,
// the splash, the ad-break holder and the no-connection popup. The rest (controls, screens, ad panels,
// rooms, items, pages) is read after it.
const std::vector<std::string> kFirstArt = {"start.json"};

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) { library_.startLoading(options_.artDir, kFirstArt); }

Game::~Game() { shutdown(); }

void Game::launch() {
    shutdown();
    state::MyVar::initialise();
    state::MyVar::setStoreFolder(options_.saveDir);
    calls_.calls.clear();
    rt_ = std::make_unique<rt::Runtime>(library_);
    rt_->setPictureSource(&pictures_);
    rt_->sounds().setDevice(options_.sound, options_.soundDir);
    screen_ = std::make_unique<platform::AdScreen>(*rt_);
    device_ = std::make_unique<platform::SimDevice>(calls_, options_.phone, options_.openUrls, options_.systemInterfaces);
    device_->setSounds(&rt_->sounds());
    // A fresh device has no override; only one carried over from the last run needs setting.
    if (networkOverride_) device_->setNetworkOverride(networkOverride_);
    const auto& s = options_.support;
    ads_ = std::make_unique<platform::SimAdNetwork>(*rt_, calls_, *screen_, options_.fill, s.ads);
    video_ = std::make_unique<platform::SimVideoAds>(*rt_, calls_, *screen_, options_.fill, s.video);
    push_ = std::make_unique<platform::SimPush>(*rt_, calls_, s.push);
    // The rating page is the store's page of this game.
    rating_ = std::make_unique<platform::SimRating>(
        calls_, *device_,
        std::string(services::settings::kStoreAppPage) + std::string(services::settings::kPackagePrefix) +
            std::string(services::settings::kPackageSuffix),
        s.rating);
    shell_ = std::make_unique<Ads>(*rt_, services::Services{*ads_, *video_, *push_, *rating_, *device_});
    shell_->start();
    // The ads' panels are hidden until an ad shows: with the art still to be read, they are placed
    // after the first frame (finishLoading).
    if (!library_.loading()) screen_->place();
    rt_->notify(rt::EventType::Invoke);
    // The operating system tells of no network change: its list is polled.
    rt_->timers().setInterval(kNetworkPollMs, [this] {
        if (device_->pollNetwork()) rt_->notify(rt::EventType::NetworkChange);
    });
    // A launched app is in front: it hears its activation as it would on a phone.
    rt_->activate();
}

void Game::finishLoading() {
    library_.finishLoading();
    if (screen_) screen_->place();
}

void Game::relaunch() {
    if (device_) networkOverride_ = device_->networkOverride();
    launch();
}

void Game::shutdown() {
    shell_.reset();
    rating_.reset();
    push_.reset();
    video_.reset();
    ads_.reset();
    device_.reset();
    screen_.reset();
    rt_.reset();
    state::MyVar::closeStore();
}

bool Game::inputLocked() const { return shell_ && shell_->nav().inputLocked(); }

int Game::serviceTimersPending() const {
    if (!rt_) return 0;
    int retries = shell_ ? int(shell_->video().retryPending()) + int(shell_->ads().retryPending()) : 0;
    return ads_->pendingTimers() + video_->pendingTimers() + push_->pendingTimers() + retries;
}
