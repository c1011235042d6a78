// A web address no browser opens: the opener is reaped once it ends, so no defunct child is left
// behind, and the game tells the player and shows the address, on the answer line in a room view
// and under the title on the title screen.
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "../app/game_fixture.h"
#include "platform/desktop.h"
#include "runtime/path.h"
#include "services/settings.h"

namespace {

// Children of this process that have ended and not been reaped.
int defunctChildren() {
    int n = 0;
    DIR* d = ::opendir("/proc");
    if (!d) return -1;
    while (dirent* e = ::readdir(d)) {
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: the name may hold blanks, so read after its closing parenthesis.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && state == 'Z' && ppid == ::getpid()) ++n;
    }
    ::closedir(d);
    return n;
}

// A stand-in desktop opener on the PATH that ends at once with `code`; the PATH comes back after.
class FakeOpener {
public:
    FakeOpener(const std::filesystem::path& dir, int code) : old_(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin") {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit " << code << "\n";
        std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
        ::setenv("PATH", (dir.string() + ":" + old_).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

TEST(UrlOpener, AnEndedOpenerIsReapedAndAFailedOneReported) {
    TempFolder dir("escape-opener");
    for (int code : {0, 3}) {
        SCOPED_TRACE(code);
        FakeOpener fake(dir.path() / std::to_string(code), code);
        platform::UrlOpener opener;
        std::string err;
        ASSERT_TRUE(opener.open("https://example.com/page", err)) << err;
        std::vector<std::string> failed;
        for (int k = 0; k < 500 && opener.running() > 0; ++k) {
            usleep(10000);
            for (auto& u : opener.reap()) failed.push_back(u);
        }
        EXPECT_EQ(opener.running(), 0u) << "the opener never ended";
        EXPECT_EQ(defunctChildren(), 0);
        EXPECT_EQ(failed, code ? std::vector<std::string>{"https://example.com/page"} : std::vector<std::string>{});
    }
}

TEST_F(GameTest, ALinkNoBrowserOpensIsShownWithItsAddress) {
    FakeOpener fake(temp->path() / "bin", 1);
    GameOptions o = options();
    o.openUrls = true;
    launch(o);
    const std::string page = std::string(services::settings::kStoreAppPage) + std::string(services::settings::kPackagePrefix) +
                             std::string(services::settings::kPackageSuffix);
    const std::string said = "No browser opened the page. Its address:\n" + page;
    auto text = [this](const char* path) { return rt::findPath(shell().root(), path)->asText()->text; };
    // The opener ends in real time; the game looks each second of its own clock.
    auto polledUntil = [&](const char* field) {
        for (int k = 0; k < 200 && text(field) != said; ++k) {
            usleep(20000);
            play("wait 1000\n");
        }
        return text(field);
    };
    play(std::string(kPastSplash) + "tap rateBtn\n");
    EXPECT_EQ(polledUntil("save_note_txt"), said);
    play(kToMain + std::string("tap rateBtn\n"));
    EXPECT_EQ(polledUntil("answer_txt"), said);
    EXPECT_EQ(defunctChildren(), 0);
}

}  // namespace
