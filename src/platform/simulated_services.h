#pragma once
// Simulated outside services for the desktop and for tests. Each can be marked unsupported, and
// every call is written to a shared call log (and the debug log) so its order can be checked.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/platform.h"

namespace platform {

struct CallLog {
    std::vector<std::string> calls;
    void add(const std::string& c);
};

struct ServiceSupport {
    bool ads = true, video = true, push = true, rating = true;
};

class SimAdNetwork : public svc::AdNetwork {
public:
    SimAdNetwork(CallLog& log, bool supported) : log_(log), supported_(supported) {}
    bool supported() const override { return supported_; }
    void init(const std::string& bannerUnit) override;
    void showBanner(Banner kind) override;
    void removeBanner() override;
    bool loadInterstitial(const std::string& unit, bool showWhenLoaded) override;
    bool interstitialReady() const override { return interstitialLoaded_; }
    void showInterstitial() override;
    // What a player would see.
    std::optional<Banner> banner() const { return banner_; }
    bool interstitialShowing() const { return showing_; }
    // Completes a pending load (the network's answer); `ok` false fails it.
    void finishLoad(bool ok);
    void dismissInterstitial();

private:
    CallLog& log_;
    bool supported_;
    std::optional<Banner> banner_;
    bool loading_ = false, showWhenLoaded_ = false, interstitialLoaded_ = false, showing_ = false;
};

class SimVideoAds : public svc::VideoAds {
public:
    SimVideoAds(CallLog& log, bool supported) : log_(log), supported_(supported) {}
    bool supported() const override { return supported_; }
    void configure(const std::string& appId, const std::string& zone) override;
    void request(const std::string& zone) override;
    bool holdsAd() const override { return holds_; }
    void showAd() override;

private:
    CallLog& log_;
    bool supported_;
    bool holds_ = false;
};

class SimPush : public svc::PushService {
public:
    SimPush(CallLog& log, bool supported) : log_(log), supported_(supported) {}
    bool supported() const override { return supported_; }
    bool notificationsAvailable() const override { return supported_; }
    void setup(const std::string& appId, const std::string& sender, bool option) override;

private:
    CallLog& log_;
    bool supported_;
};

class SimRating : public svc::RatingPrompt {
public:
    SimRating(CallLog& log, bool supported) : log_(log), supported_(supported) {}
    bool supported() const override { return supported_; }
    void create(const std::string& storeId, const Texts& texts, double a, double b, double c) override;
    void appLaunched() override;
    void showRatingsPageNow() override;

private:
    CallLog& log_;
    bool supported_;
};

// The machine as a device. `phone` reports the architecture "ARM" (the desktop app stands in for
// a phone); otherwise the machine's own architecture is reported.
class SimDevice : public svc::Device {
public:
    SimDevice(CallLog& log, bool phone, bool openUrlsForReal) : log_(log), phone_(phone), openForReal_(openUrlsForReal) {}
    std::string architecture() const override;
    void keepAwake() override { log_.add("keepAwake"); }
    void stopAllSounds() override { log_.add("stopAllSounds"); }
    void exitApp() override;
    void openUrl(const std::string& url) override;
    std::vector<NetworkInterface> networkInterfaces() const override;
    // Overrides the operating system's list: all interfaces down or up.
    void setNetworkOverride(std::optional<bool> online) { override_ = online; }
    std::optional<bool> networkOverride() const { return override_; }
    bool exitRequested() const { return exit_; }
    std::function<void()> onExit;  // the application ends
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    CallLog& log_;
    bool phone_;
    bool openForReal_;
    std::optional<bool> override_;
    bool exit_ = false;
    std::vector<std::string> urls_;
};

// The interfaces the operating system reports; loopback does not count as a connection.
std::vector<svc::Device::NetworkInterface> systemNetworkInterfaces();

}  // namespace platform
