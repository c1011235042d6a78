// What the desktop gives the game: the interfaces of a getifaddrs list, and the opener of web
// addresses (http and https only, one argument without a shell, never waited for).
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "app/temp_folder.h"
#include "platform/desktop.h"

namespace {

TEST(Desktop, InterfacesOfAListEachOnceAndLoopbackNeverActive) {
    struct Entry {
        const char* name;
        unsigned flags;
    };
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    // getifaddrs names an interface once per address family.
    const Entry entries[] = {{"lo", upRunning | IFF_LOOPBACK}, {"eth0", upRunning}, {"wlan0", IFF_UP},
                             {"lo", upRunning | IFF_LOOPBACK}, {"eth0", upRunning}, {"rmnet0", 0}};
    std::vector<ifaddrs> nodes(std::size(entries));
    for (size_t k = 0; k < nodes.size(); ++k) {
        nodes[k] = {};
        nodes[k].ifa_name = const_cast<char*>(entries[k].name);
        nodes[k].ifa_flags = entries[k].flags;
        nodes[k].ifa_next = k + 1 < nodes.size() ? &nodes[k + 1] : nullptr;
    }
    auto list = platform::interfacesFrom(nodes.data());
    ASSERT_EQ(list.size(), 4u);
    const std::pair<const char*, bool> want[] = {{"lo", false}, {"eth0", true}, {"wlan0", false}, {"rmnet0", false}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(list[k].name, want[k].first);
        EXPECT_EQ(list[k].active, want[k].second) << want[k].first;
    }
    EXPECT_TRUE(platform::interfacesFrom(nullptr).empty());
    // Only the loopback, up and running: nothing is active.
    ifaddrs lo = nodes[0];
    lo.ifa_next = nullptr;
    auto onlyLo = platform::interfacesFrom(&lo);
    ASSERT_EQ(onlyLo.size(), 1u);
    EXPECT_FALSE(onlyLo[0].active);
}

TEST(Desktop, OnlyWebAddressesAreOpened) {
    for (const char* good : {"https://www.example.com/", "http://example.com", "HTTPS://example.com/a?b=c&d=e#f",
                             "https://example.com/a;b$(c)'d'"})
        EXPECT_TRUE(platform::isWebAddress(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x", "ftp://example.com",
                            "https://exa mple.com", "https://example.com/\n", "-https://example.com", "", "example.com"})
        EXPECT_FALSE(platform::isWebAddress(bad)) << bad;
}

// A stand-in xdg-open records its arguments and then waits on a pipe the test opens only after
// open() has returned: the game never waits for the opener, and the address reaches it as one
// argument, untouched by any shell.
TEST(Desktop, OpenerGetsTheAddressAsOneArgumentAndIsNotWaitedFor) {
    TempFolder dir("escape-opener");
    const auto bin = dir.path(), args = bin / "args", gate = bin / "gate";
    ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
    {
        std::ofstream s(bin / "xdg-open");
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << args.string() << ".tmp'\nmv '" << args.string()
          << ".tmp' '" << args.string() << "'\ncat '" << gate.string() << "' > /dev/null\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    ASSERT_EQ(::setenv("PATH", path.c_str(), 1), 0);

    platform::UrlOpener opener;
    std::string err;
    EXPECT_FALSE(opener.open("file:///etc/passwd", err));
    EXPECT_FALSE(err.empty());
    const std::string url = "https://example.com/a;touch$IFS" + (bin / "pwned").string() + "&b=$(id)";
    ASSERT_TRUE(opener.open(url, err)) << err;  // returns while the opener still waits on the gate

    // Let the opener finish: it reads the gate once this end opens it.
    int fd = -1;
    for (int k = 0; k < 500 && fd < 0; ++k) {
        fd = ::open(gate.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(fd, 0) << "the opener never started";
    ::close(fd);
    std::ifstream in(args);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(bin / "pwned"));
}

}  // namespace
