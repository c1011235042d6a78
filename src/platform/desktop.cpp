/*
 * Lists the system's network interfaces and hands web addresses to xdg-open. Interfaces are
 * reduced to a name and an active state, and NetworkWatcher compares each such list with the one
 * before. An address passes isWebAddress before a child process is started for it; its pid then
 * stays in the static running_ until reap() collects the exit status. An Emscripten build asks the
 * browser for both jobs instead and starts no process.
 */
#include "platform/desktop.h"

#ifdef __EMSCRIPTEN__
#include "platform/browser.h"
#endif

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

std::vector<services::Device::NetworkInterface> interfacesFrom(const ifaddrs* list) {
    std::vector<services::Device::NetworkInterface> out;
    for (const ifaddrs* p = list; p; p = p->ifa_next) {
        if (!p->ifa_name) continue;
        // getifaddrs names an interface once per address family; its flags are the same each time.
        auto same = [p](const services::Device::NetworkInterface& i) { return i.name == p->ifa_name; };
        if (std::any_of(out.begin(), out.end(), same)) continue;
        const unsigned flags = p->ifa_flags;
        bool active = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        out.push_back({p->ifa_name, active});
    }
    return out;
}

std::vector<services::Device::NetworkInterface> systemNetworkInterfaces() {
#ifdef __EMSCRIPTEN__
    return browserNetworkInterfaces();  // a page sees no interfaces, only whether it is online
#endif
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    auto out = interfacesFrom(list);
    ::freeifaddrs(list);
    return out;
}

bool NetworkWatcher::changed(std::vector<services::Device::NetworkInterface> now) {
    // Sizes are compared first because std::equal reads as many elements from last_ as `now` has.
    bool same = now.size() == last_.size() &&
                std::equal(now.begin(), now.end(), last_.begin(), [](const auto& a, const auto& b) {
                    return a.name == b.name && a.active == b.active;
                });
    last_ = std::move(now);
    return !same;
}

bool isWebAddress(const std::string& url) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    size_t start;
    if (lower(url.substr(0, 7)) == "http://") start = 7;
    else if (lower(url.substr(0, 8)) == "https://") start = 8;
    else return false;
    // Read as unsigned, so the bytes of UTF-8 letters are above 0x7f and pass; as signed chars
    // they would be negative and refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    size_t hostEnd = url.find_first_of("/?#", start);
    return (hostEnd == std::string::npos ? url.size() : hostEnd) > start;
}

UrlOpener::~UrlOpener() { reap(); }

std::vector<std::string> UrlOpener::reap() {
    std::vector<std::string> failed;
    std::erase_if(running_, [&failed](const Running& r) {
        int status = 0;
        const pid_t got = ::waitpid(r.pid, &status, WNOHANG);
        if (got == 0) return false;  // still running
        // A pid that cannot be waited for counts as failed too and leaves the list, so it is not
        // polled forever.
        if (got < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(r.url);
        return true;
    });
    return failed;
}

bool UrlOpener::open(const std::string& url, std::string& error) {
    reap();
    if (!isWebAddress(url)) {
        error = "only http and https addresses are opened";
        return false;
    }
#ifdef __EMSCRIPTEN__
    openInNewTab(url);  // a page starts no program: the browser opens it
    return true;
#endif
    // The opener reads nothing and says nothing on the game's terminal but its errors.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    std::string prog = "xdg-open", arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno, so the message is built from
    // rc.
    int rc = ::posix_spawnp(&pid, prog.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        error = std::string("cannot start xdg-open: ") + std::strerror(rc);
        return false;
    }
    running_.push_back({pid, url});
    return true;
}

}  // namespace platform
