// The connectivity gate on the device's network interfaces: the operating system's list unless a
// script overrides it, loopback never counting, its changes found by polling; the popup's re-check;
// coming back online on the end screen.
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <set>

#include "../app/game_fixture.h"

namespace {

using List = platform::SimDevice::InterfaceList;

std::set<std::string> names(const List& l) {
    std::set<std::string> s;
    for (const auto& i : l) s.insert(i.name);
    return s;
}

// Headless, the device reports the machine's own interfaces: those the kernel lists, with the
// loopback among them but never active.
TEST_F(GameTest, InterfacesAreTheOperatingSystemsUnlessAScriptOverridesThem) {
    launch();
    List list = game->device().networkInterfaces();
    std::set<std::string> kernel;
    for (const auto& e : std::filesystem::directory_iterator("/sys/class/net")) kernel.insert(e.path().filename());
    EXPECT_EQ(names(list), kernel);
    auto lo = std::find_if(list.begin(), list.end(), [](const auto& i) { return i.name == "lo"; });
    ASSERT_NE(lo, list.end());
    EXPECT_FALSE(lo->active);
    play("interfaces wlan0:up\n");
    EXPECT_EQ(names(game->device().networkInterfaces()), std::set<std::string>{"wlan0"});
    play("interfaces system\n");
    EXPECT_EQ(names(game->device().networkInterfaces()), kernel);
}

// A machine whose only interface left is the loopback (up and running, as it always is) is offline:
// the poll finds the change within a second, the gate holds the game and the popup follows 2 s later;
// the interface coming back lowers it.
TEST_F(GameTest, OnlyLoopbackLeftCountsAsOfflineAndIsFoundByThePoll) {
    // The system's list as getifaddrs gives it: the loopback, then eth0 while it is there.
    ifaddrs eth0{}, lo{};
    lo.ifa_name = const_cast<char*>("lo");
    lo.ifa_flags = IFF_UP | IFF_RUNNING | IFF_LOOPBACK;
    eth0.ifa_name = const_cast<char*>("eth0");
    eth0.ifa_flags = IFF_UP | IFF_RUNNING;
    auto o = options();
    o.systemInterfaces = [&lo] { return platform::interfacesFrom(&lo); };
    lo.ifa_next = &eth0;
    launch(o);
    play(std::string(kPastSplash) + kToMain + "wait 2000\nexpect flag monVal false\nexpect field timerunss 2\n");
    lo.ifa_next = nullptr;
    play("wait 1000\nexpect flag monVal true\nexpect popUp.visible false\nwait 2000\nexpect popUp.visible true\n");
    lo.ifa_next = &eth0;
    play("wait 1000\nexpect flag monVal false\nexpect popUp.visible false\n");
    // While a script overrides the list, the system's changes are not heard.
    play("offline\nwait 2000\nexpect popUp.visible true\n");
    lo.ifa_next = nullptr;
    play("wait 1500\n");
    lo.ifa_next = &eth0;
    play("wait 1500\nexpect flag monVal true\nexpect popUp.visible true\n");
}

// A poll compares with the list as the game last saw it: a loss right after the game's first look
// (at launch), before any poll, is found by the first poll; with no look before it, the first poll
// only takes the list in.
TEST(SimDevice, APollComparesWithTheListFirstSeen) {
    platform::CallLog log;
    platform::SimDevice::InterfaceList system{{"lo", false}, {"eth0", true}};
    platform::SimDevice looked(log, false, false, [&system] { return system; });
    EXPECT_EQ(looked.networkInterfaces().size(), 2u);
    system.pop_back();
    EXPECT_TRUE(looked.pollNetwork());
    EXPECT_FALSE(looked.pollNetwork());

    platform::SimDevice unseen(log, false, false, [&system] { return system; });
    EXPECT_FALSE(unseen.pollNetwork());
    system.push_back({"eth0", true});
    EXPECT_TRUE(unseen.pollNetwork());
}

// The popup's "try again" shows the re-check clip, which checks the interfaces as they are now, even
// when no change was notified.
TEST_F(GameTest, TryingAgainFromThePopupChecksTheConnection) {
    launch();
    play(std::string("online\n") + kPastSplash + kToMain + "offline\nwait 2000\nexpect popUp.visible true\n");
    game->device().setNetworkOverride(List{{"wlan0", true}});  // back, unannounced
    play("expect flag monVal true\ntap popUp.retry_btn\nexpect popUp.visible false\nexpect flag monVal false\n"
         "idle\nexpect popUp.frame 1\n");
}

// Back online on the end screen or before a game: the popup goes, but no banner is asked for.
TEST_F(GameTest, BackOnlineWithNoGameInPlayAsksForNoBanner) {
    launch();
    play(std::string("online\n") + kPastSplash + kToMain + "wait 1000\n");
    shell().allremovedfuns();
    shell().root().gotoAndStop("finalpages");
    play("expect stage.ad_banner.visible false\nexpect flag monVal false\n");
    size_t before = game->calls().calls.size();
    play("offline\nexpect flag monVal true\nwait 2000\nexpect popUp.visible true\nonline\nexpect popUp.visible false\n"
         "expect flag monVal false\nwait 2000\nexpect stage.ad_banner.visible false\n");
    const auto& calls = game->calls().calls;
    for (size_t k = before; k < calls.size(); ++k) EXPECT_EQ(calls[k].rfind("ads.showBanner", 0), std::string::npos) << calls[k];
    // Nor on the title screen after the again button.
    play("tap again_btn\nexpect root.label playpage\noffline\nonline\nwait 2000\n");
    for (size_t k = before; k < calls.size(); ++k) EXPECT_EQ(calls[k].rfind("ads.showBanner", 0), std::string::npos) << calls[k];
}

}  // namespace
