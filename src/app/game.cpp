#include "app/game.h"

#include "state/my_var.h"

Game::Game(GameOptions options) : options_(std::move(options)) { library_.loadDirectory(options_.artDir); }

Game::~Game() { shutdown(); }

void Game::launch() {
    shutdown();
    MyVar::initialise();
    MyVar::setStoreFolder(options_.saveDir);
    calls_.calls.clear();
    ads_ = std::make_unique<platform::SimAdNetwork>(calls_, options_.support.ads);
    video_ = std::make_unique<platform::SimVideoAds>(calls_, options_.support.video);
    push_ = std::make_unique<platform::SimPush>(calls_, options_.support.push);
    rating_ = std::make_unique<platform::SimRating>(calls_, options_.support.rating);
    device_ = std::make_unique<platform::SimDevice>(calls_, options_.phone, options_.openUrls);
    device_->setNetworkOverride(networkOverride_);
    rt_ = std::make_unique<rt::Runtime>(library_);
    rt_->setPictureSource(&pictures_);
    shell_ = std::make_unique<Ads>(*rt_, svc::Services{*ads_, *video_, *push_, *rating_, *device_});
    shell_->start();
    rt_->notify(rt::EventType::Invoke);
    // A launched app is in front: it hears its activation as it would on a phone.
    rt_->activate();
}

void Game::relaunch() {
    if (device_) networkOverride_ = device_->networkOverride();
    launch();
}

void Game::shutdown() {
    shell_.reset();
    rt_.reset();
    MyVar::closeStore();
}

bool Game::inputLocked() const { return shell_ && shell_->nav().inputLocked(); }
