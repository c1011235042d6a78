#pragma once
// What the game asks of the device and of the outside services, in the game's own terms.
// The platform layer implements these (simulated on the desktop and in tests). Every call a
// service's operation makes is preceded by its support test in the game code.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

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
    // Centred at the bottom; answered later by a Received or a Failed notice.
    virtual void showBanner(Banner kind) = 0;
    virtual void removeBanner() = 0;
    // Answered later by a Received or a Failed notice (with `interstitial` set). False when the
    // network refuses the request (an earlier interstitial still loading or waiting).
    virtual bool loadInterstitial(const std::string& unit, bool showWhenLoaded) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    std::function<void(const Notice&)> onNotice;
};

// Video ads of one zone. Each load that is filled gives a new ad object; an ad object is shown
// once.
class VideoAdNetwork {
public:
    struct Ad {
        int id = 0;
        std::string zone;
    };
    struct Notice {
        enum Kind { Closed, RequestFilled, RequestNotFilled, Opened, Clicked, Expiring, LeftApp } kind;
        std::optional<Ad> ad;            // the ad object it is about, when there is one
        std::optional<std::string> zone;  // else the zone it is about, when there is one
    };
    static const char* kindName(Notice::Kind k) {
        static const char* const names[] = {"closed", "request filled", "request not filled", "opened",
                                            "clicked", "expiring", "left the app"};
        return names[k];
    }
    virtual ~VideoAdNetwork() = default;
    virtual bool supported() const = 0;
    virtual void configure(const std::string& appId, const std::string& zone) = 0;
    virtual void request(const std::string& zone) = 0;  // answered later by a notice
    virtual void showAd(const Ad& ad) = 0;
    std::function<void(const Notice&)> onNotice;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual bool supported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void setup(const std::string& appId, const std::string& sender, bool option) = 0;
    // "alert dismissed", "arrived in front", "opened from a notification", "token registered",
    // "token registration failed": only logged by the game.
    std::function<void(const std::string& kind)> onNotice;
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
    virtual void showRatingsPageNow() = 0;  // opens the store's rating page of the game at once
    // "rated", "later", "never", "not shown for lack of network", "shown": only logged by the game.
    std::function<void(const std::string& kind)> onNotice;
};

// The device itself.
class Device {
public:
    struct NetworkInterface {
        std::string name;
        bool active;  // up and connected; loopback never is
    };
    virtual ~Device() = default;
    virtual std::string architecture() const = 0;  // "ARM" on a phone
    virtual void keepAwake() = 0;
    virtual void stopAllSounds() = 0;
    virtual void exitApp() = 0;
    // In a new browser window; only http and https addresses are opened. Never waits.
    virtual void openUrl(const std::string& url) = 0;
    // Set by the game: told of an address that could not be opened (no browser answered), so that
    // the player is shown it.
    std::function<void(const std::string& url)> onOpenFailed;
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;  // empty when it cannot list them
};

// Everything the game shell is handed at construction.
struct Services {
    AdNetwork& ads;
    VideoAdNetwork& video;
    PushService& push;
    RatingPrompt& rating;
    Device& device;
};

}  // namespace services
