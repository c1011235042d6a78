#include "platform/simulated_services.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <map>

#include "runtime/log.h"

extern char** environ;

namespace platform {

void CallLog::add(const std::string& c) {
    calls.push_back(c);
    rt::log(rt::LogLevel::Debug, "service: " + c);
}

void SimAdNetwork::init(const std::string& bannerUnit) { log_.add("ads.init"); }

void SimAdNetwork::showBanner(Banner kind) {
    banner_ = kind;
    log_.add(kind == Banner::Smart ? "ads.showBanner smart" : "ads.showBanner standard");
    if (onNotice) onNotice({Notice::Received, false, ""});
}

void SimAdNetwork::removeBanner() {
    banner_.reset();
    log_.add("ads.removeBanner");
}

bool SimAdNetwork::loadInterstitial(const std::string&, bool showWhenLoaded) {
    if (loading_ || interstitialLoaded_) {
        log_.add("ads.loadInterstitial refused");
        return false;
    }
    loading_ = true;
    showWhenLoaded_ = showWhenLoaded;
    log_.add(showWhenLoaded ? "ads.loadInterstitial show" : "ads.loadInterstitial preload");
    return true;
}

void SimAdNetwork::finishLoad(bool ok) {
    if (!loading_) return;
    loading_ = false;
    if (!ok) {
        if (onNotice) onNotice({Notice::Failed, true, "no fill"});
        return;
    }
    interstitialLoaded_ = true;
    if (onNotice) onNotice({Notice::Received, true, ""});
    if (showWhenLoaded_) showInterstitial();
}

void SimAdNetwork::showInterstitial() {
    if (!interstitialLoaded_) return;
    interstitialLoaded_ = false;
    showing_ = true;
    log_.add("ads.showInterstitial");
    if (onNotice) onNotice({Notice::Presented, true, ""});
}

void SimAdNetwork::dismissInterstitial() {
    if (!showing_) return;
    showing_ = false;
    log_.add("ads.dismissInterstitial");
    if (onNotice) onNotice({Notice::Dismissed, true, ""});
}

void SimVideoAds::configure(const std::string&, const std::string&) { log_.add("video.configure"); }

void SimVideoAds::request(const std::string&) {
    log_.add("video.request");
    holds_ = true;
    if (onNotice) onNotice({Notice::RequestFilled, "", true});
}

void SimVideoAds::showAd() {
    if (!holds_) return;
    holds_ = false;
    log_.add("video.show");
}

void SimPush::setup(const std::string&, const std::string&, bool option) {
    log_.add(std::string("push.setup ") + (option ? "true" : "false"));
}

void SimRating::create(const std::string&, const Texts& texts, double a, double b, double c) {
    log_.add("rating.create " + texts.title);
}

void SimRating::appLaunched() { log_.add("rating.appLaunched"); }

void SimRating::showRatingsPageNow() { log_.add("rating.showRatingsPageNow"); }

std::string SimDevice::architecture() const {
    if (phone_) return "ARM";
    utsname u{};
    if (::uname(&u) == 0) return u.machine;
    return "unknown";
}

void SimDevice::exitApp() {
    log_.add("exitApp");
    exit_ = true;
    if (onExit) onExit();
}

void SimDevice::openUrl(const std::string& url) {
    // Only web addresses, and never through a shell: the address is one argument of the opener.
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) {
        rt::log(rt::LogLevel::Warn, "not opening '" + url + "': only http and https addresses are opened");
        return;
    }
    urls_.push_back(url);
    log_.add("openUrl " + url);
    if (!openForReal_) return;
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }  // reap openers started before
    pid_t pid;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        rt::log(rt::LogLevel::Warn, "could not start the browser for " + url);
}

std::vector<svc::Device::NetworkInterface> SimDevice::networkInterfaces() const {
    if (override_) return {{"sim0", *override_}};
    return systemNetworkInterfaces();
}

std::vector<svc::Device::NetworkInterface> systemNetworkInterfaces() {
    std::map<std::string, bool> seen;
    std::vector<std::string> order;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    for (ifaddrs* p = list; p; p = p->ifa_next) {
        if (!p->ifa_name || (p->ifa_flags & IFF_LOOPBACK)) continue;
        bool active = (p->ifa_flags & IFF_UP) && (p->ifa_flags & IFF_RUNNING);
        if (!seen.count(p->ifa_name)) order.push_back(p->ifa_name);
        seen[p->ifa_name] = seen[p->ifa_name] || active;
    }
    ::freeifaddrs(list);
    std::vector<svc::Device::NetworkInterface> out;
    for (const auto& n : order) out.push_back({n, seen[n]});
    return out;
}

}  // namespace platform
