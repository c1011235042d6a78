#pragma once
// Simulated outside services for the desktop and for tests. They behave as the real ones would: each
// can be marked unsupported, loads are answered later on the runtime's clock and are filled or not
// (AdFill chooses), and what a player would see of them is drawn with clips of the art
// (assets/art/ad_panels.json) on the stage above the game: a labelled banner strip at the bottom
// centre, a full-screen interstitial and a full-screen video, each with a close button, closing by
// themselves after a set time. Every call is written to a shared call log (and the debug log), so
// its order can be checked; no identifier the game passes is written anywhere.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "runtime/runtime.h"
#include "services/platform.h"

namespace platform {

struct CallLog {
    std::vector<std::string> calls;
    void add(const std::string& c);
};

struct ServiceSupport {
    bool ads = true, video = true, push = true, rating = true;
};

// Whether the simulated networks fill the loads they are asked for; decided when a load answers.
struct AdFill {
    bool banner = true, interstitial = true, video = true;
};

// How long the simulated services take (ms of the runtime's clock).
struct SimTimes {
    static constexpr double kBannerLoad = 800;
    static constexpr double kInterstitialLoad = 1500;
    static constexpr double kVideoLoad = 2000;
    static constexpr double kInterstitialShown = 5000;  // then it closes by itself
    static constexpr double kVideoPlays = 8000;         // then it closes by itself
    static constexpr double kPushRegistration = 1000;
};

// The one-shot and interval timers of a simulated service: cancelled with it, and counted so the
// driver can tell the game's pending steps from the services' own.
class SimTimers {
public:
    explicit SimTimers(rt::Runtime& rt) : rt_(rt) {}
    ~SimTimers();
    SimTimers(const SimTimers&) = delete;
    SimTimers& operator=(const SimTimers&) = delete;
    rt::TimerId after(double ms, std::function<void()> fn);
    rt::TimerId every(double ms, std::function<void()> fn);
    // Cancels the timer and sets `id` to 0.
    void cancel(rt::TimerId& id);
    int pendingOneShots() const;

private:
    rt::Runtime& rt_;
    std::vector<rt::TimerId> oneShots_, intervals_;
};

// Where the simulated ads are drawn: their clips lie on the stage above the main timeline, hidden
// until shown: the banner strip `ad_banner` and, above it, the full-screen `ad_interstitial` and
// `ad_video`; a full-screen ad covers the banner while it shows. A class the art lacks is drawn as
// nothing (with one warning).
class AdScreen {
public:
    static constexpr const char* kBanner = "ad_banner";
    static constexpr const char* kInterstitial = "ad_interstitial";
    static constexpr const char* kVideo = "ad_video";
    explicit AdScreen(rt::Runtime& rt) : rt_(rt) {}
    ~AdScreen();
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    // Puts the clips on the stage, hidden, once the main timeline is there; again changes nothing.
    // Until then, the first use places them.
    void place();
    // The strip at the bottom centre, showing frame 1 (smart banner) or 2 (standard banner).
    void showBanner(int frame);
    void removeBanner();
    // Shows the full-screen ad of that name above everything; null where the art lacks it.
    rt::Clip* openFullScreen(const std::string& name);
    void closeFullScreen(const std::string& name);

private:
    rt::Clip* clip(const std::string& name);
    void coverBanner();
    rt::Runtime& rt_;
    std::vector<std::shared_ptr<rt::Clip>> clips_;
    std::vector<std::string> open_;  // the full-screen ads showing
    bool bannerUp_ = false;
    bool placed_ = false;
};

// A full-screen ad while it shows: its clip with a countdown ("... N s") and its close button; it is
// closed by the button or by itself when its time is up, and `onClose` then runs once.
class FullScreenAd {
public:
    FullScreenAd(AdScreen& screen, SimTimers& timers, const char* name) : screen_(screen), timers_(timers), name_(name) {}
    void open(double ms, std::string countdown, std::function<void()> onClose);
    // Closes it; false when it was not showing.
    bool close();
    bool showing() const { return showing_; }

private:
    void showTime();
    AdScreen& screen_;
    SimTimers& timers_;
    const char* name_;
    std::string countdown_;
    std::function<void()> onClose_;
    rt::TimerId autoClose_ = 0, tick_ = 0;
    bool showing_ = false;
    rt::Clip* clip_ = nullptr;  // what is drawn of it (null where the art lacks it)
    int secondsLeft_ = 0;
};

class SimAdNetwork : public services::AdNetwork {
public:
    SimAdNetwork(rt::Runtime& rt, CallLog& log, AdScreen& screen, const AdFill& fill, bool supported)
        : timers_(rt), log_(log), screen_(screen), fill_(fill), supported_(supported) {}
    bool supported() const override { return supported_; }
    void init(const std::string& bannerUnit) override;
    void showBanner(Banner kind) override;
    void removeBanner() override;
    // Refused while one is loading, and for a preload while one waits; a waiting one asked to be
    // shown is shown at once.
    bool loadInterstitial(const std::string& unit, bool showWhenLoaded) override;
    bool interstitialReady() const override { return interstitialLoaded_; }
    void showInterstitial() override;

    // What a player sees.
    std::optional<Banner> banner() const { return shownBanner_; }
    bool interstitialShowing() const { return fullScreen_.showing(); }
    // The player closes the interstitial (its close button does this).
    void dismissInterstitial();
    int pendingTimers() const { return timers_.pendingOneShots(); }

private:
    void notice(Notice::Kind kind, bool interstitial, const std::string& reason = "");
    SimTimers timers_;
    CallLog& log_;
    AdScreen& screen_;
    const AdFill& fill_;
    bool supported_;
    std::optional<Banner> shownBanner_;
    rt::TimerId bannerLoad_ = 0, interstitialLoad_ = 0;
    bool showWhenLoaded_ = false, interstitialLoaded_ = false;
    FullScreenAd fullScreen_{screen_, timers_, AdScreen::kInterstitial};
};

class SimVideoAds : public services::VideoAdNetwork {
public:
    SimVideoAds(rt::Runtime& rt, CallLog& log, AdScreen& screen, const AdFill& fill, bool supported)
        : timers_(rt), log_(log), screen_(screen), fill_(fill), supported_(supported) {}
    bool supported() const override { return supported_; }
    void configure(const std::string& appId, const std::string& zone) override;
    void request(const std::string& zone) override;
    // Only the ad object of the last filled load, once.
    void showAd(const Ad& ad) override;

    bool playing() const { return fullScreen_.showing(); }
    // The player closes the video (its close button does this).
    void closeVideo();
    int pendingTimers() const { return timers_.pendingOneShots(); }

private:
    void notice(Notice::Kind kind, std::optional<Ad> ad, std::optional<std::string> zone = std::nullopt);
    SimTimers timers_;
    CallLog& log_;
    AdScreen& screen_;
    const AdFill& fill_;
    bool supported_;
    std::string zone_;  // the configured zone
    rt::TimerId load_ = 0;
    std::optional<Ad> ready_;  // loaded, not shown yet
    std::optional<Ad> shown_;
    int nextId_ = 1;
    FullScreenAd fullScreen_{screen_, timers_, AdScreen::kVideo};
};

class SimPush : public services::PushService {
public:
    SimPush(rt::Runtime& rt, CallLog& log, bool supported) : timers_(rt), log_(log), supported_(supported) {}
    bool supported() const override { return supported_; }
    bool notificationsAvailable() const override { return supported_; }
    // The device registers with the push service and reports its token a moment later.
    void setup(const std::string& appId, const std::string& sender, bool option) override;
    int pendingTimers() const { return timers_.pendingOneShots(); }

private:
    SimTimers timers_;
    CallLog& log_;
    bool supported_;
};

class SimDevice;

class SimRating : public services::RatingPrompt {
public:
    // `ratingPage`: the store's page of this game, where the rating page opens.
    SimRating(CallLog& log, SimDevice& device, std::string ratingPage, bool supported)
        : log_(log), device_(device), ratingPage_(std::move(ratingPage)), supported_(supported) {}
    bool supported() const override { return supported_; }
    void create(const std::string& storeId, const Texts& texts, double a, double b, double c) override;
    void appLaunched() override;
    void showRatingsPageNow() override;
    // What the prompt was created with, and how often the app was launched.
    const Texts& texts() const { return texts_; }
    const std::vector<double>& conditions() const { return conditions_; }
    int launches() const { return launches_; }

private:
    CallLog& log_;
    SimDevice& device_;
    std::string ratingPage_;
    bool supported_;
    Texts texts_;
    std::vector<double> conditions_;
    int launches_ = 0;
};

// The machine as a device. `phone` reports the architecture "ARM" (the desktop app stands in for
// a phone); otherwise the machine's own architecture is reported. The network interfaces are the
// operating system's (or `system`'s, for tests) unless overridden.
class SimDevice : public services::Device {
public:
    using InterfaceList = std::vector<NetworkInterface>;
    SimDevice(CallLog& log, bool phone, bool openUrlsForReal, std::function<InterfaceList()> system = nullptr);
    std::string architecture() const override;
    void keepAwake() override { log_.add("keepAwake"); }
    // Every sound the runtime plays stops.
    void stopAllSounds() override;
    void setSounds(rt::Sounds* sounds) { sounds_ = sounds; }
    void exitApp() override;
    // Records every web address; hands it to the desktop's opener only when opening for real.
    void openUrl(const std::string& url) override;
    InterfaceList networkInterfaces() const override;

    // Replaces the operating system's list (the driver, the window's debug key); nullopt gives it back.
    void setNetworkOverride(std::optional<InterfaceList> list);
    const std::optional<InterfaceList>& networkOverride() const { return override_; }
    // Polls the operating system's list: true when it changed since the last poll and no override
    // hides it (a network-change notification is due).
    bool pollNetwork();

    bool exitRequested() const { return exit_; }
    std::function<void()> onExit;  // the application ends
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    // Reads the system's list and remembers it; true when it differs from the one seen before.
    bool systemChanged();

    CallLog& log_;
    rt::Sounds* sounds_ = nullptr;
    bool phone_;
    bool openForReal_;
    std::function<InterfaceList()> system_;
    // What a poll compares with: the system's list as first read (by a poll or by the game asking),
    // then as last polled.
    mutable std::optional<NetworkWatcher> watcher_;
    std::optional<InterfaceList> override_;
    bool exit_ = false;
    std::vector<std::string> urls_;
    UrlOpener opener_;
};

}  // namespace platform
