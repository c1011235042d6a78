#pragma once
// What the game asks of the device and of the outside services, in the game's own terms.
// The platform layer implements these (simulated on the desktop and in tests). Every call a
// service's operation makes is preceded by its support test in the game code.
#include <functional>
#include <string>
#include <vector>

namespace svc {

// Banner and interstitial ads.
class AdNetwork {
public:
    enum class Banner { Smart, Standard };
    struct Notice {
        enum Kind { Failed, Received, Presented, Dismissed, LeftApp } kind;
        bool interstitial = false;
        std::string reason;
    };
    virtual ~AdNetwork() = default;
    virtual bool supported() const = 0;
    virtual void init(const std::string& bannerUnit) = 0;
    virtual void showBanner(Banner kind) = 0;  // centred at the bottom
    virtual void removeBanner() = 0;
    // False when the network refuses (an earlier interstitial still loading or waiting).
    virtual bool loadInterstitial(const std::string& unit, bool showWhenLoaded) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    std::function<void(const Notice&)> onNotice;
};

// Rewarded video ads.
class VideoAds {
public:
    struct Notice {
        enum Kind { Closed, RequestFilled, RequestNotFilled, Other } kind;
        std::string zone;
        bool hasAd = false;
    };
    virtual ~VideoAds() = default;
    virtual bool supported() const = 0;
    virtual void configure(const std::string& appId, const std::string& zone) = 0;
    virtual void request(const std::string& zone) = 0;
    virtual bool holdsAd() const = 0;
    virtual void showAd() = 0;
    std::function<void(const Notice&)> onNotice;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual bool supported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void setup(const std::string& appId, const std::string& sender, bool option) = 0;
    std::function<void(const std::string& kind)> onNotice;  // only logged by the game
};

class RatingPrompt {
public:
    struct Texts {
        std::string title, message, rate, later, never;
    };
    virtual ~RatingPrompt() = default;
    virtual bool supported() const = 0;
    virtual void create(const std::string& storeId, const Texts& texts, double a, double b, double c) = 0;
    virtual void appLaunched() = 0;
    virtual void showRatingsPageNow() = 0;
    std::function<void(const std::string& kind)> onNotice;  // only logged by the game
};

// The device itself.
class Device {
public:
    struct NetworkInterface {
        std::string name;
        bool active;
    };
    virtual ~Device() = default;
    virtual std::string architecture() const = 0;  // "ARM" on a phone
    virtual void keepAwake() = 0;
    virtual void stopAllSounds() = 0;
    virtual void exitApp() = 0;
    virtual void openUrl(const std::string& url) = 0;  // in a new browser window
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;  // empty when it cannot list them
};

// Everything the game shell is handed at construction.
struct Services {
    AdNetwork& ads;
    VideoAds& video;
    PushService& push;
    RatingPrompt& rating;
    Device& device;
};

}  // namespace svc
