#pragma once
// What the desktop's operating system gives the game: its network interfaces (and a watch on their
// changes) and the opener of web addresses.
#include <sys/types.h>

#include <string>
#include <vector>

#include "services/platform.h"

struct ifaddrs;

namespace platform {

// The interfaces of a getifaddrs list, each once, in the order the list first names them. An
// interface is active while it is up and running; loopback is listed but never active, as it is no
// connection to anywhere.
std::vector<services::Device::NetworkInterface> interfacesFrom(const ifaddrs* list);
// The operating system's interfaces now; empty when it cannot list them.
std::vector<services::Device::NetworkInterface> systemNetworkInterfaces();

// Polls a list of interfaces and tells when it differs from the one seen before.
class NetworkWatcher {
public:
    explicit NetworkWatcher(std::vector<services::Device::NetworkInterface> first) : last_(std::move(first)) {}
    // True when `now` differs from the last list seen (names, order or states); remembers `now`.
    bool changed(std::vector<services::Device::NetworkInterface> now);

private:
    std::vector<services::Device::NetworkInterface> last_;
};

// An http or https address with a host and no blanks or control characters in it.
bool isWebAddress(const std::string& url);

// Hands web addresses to the desktop's opener (xdg-open) as one argument, without a shell, and never
// waits for it: an opener that has finished is reaped by reap(), which the game polls, so none is
// left defunct. The openers still running are the process's, not one opener's: one that outlives
// its UrlOpener (a relaunch makes a new device) is reaped by the next.
class UrlOpener {
public:
    UrlOpener() = default;
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    // False with the reason when the address is not a web address or the opener cannot start.
    bool open(const std::string& url, std::string& error);
    // Reaps the openers that have ended, without waiting; returns the addresses of those that
    // ended in failure (no browser answered them).
    std::vector<std::string> reap();
    // Openers started and not reaped yet.
    static size_t running() { return running_.size(); }

private:
    struct Running {
        pid_t pid;
        std::string url;
    };
    static inline std::vector<Running> running_;
};

}  // namespace platform
