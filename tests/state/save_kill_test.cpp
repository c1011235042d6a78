// A save killed at any moment (the phone kills the app, the battery dies) leaves a whole record on
// the device: the one before or the one being written, and the next start continues it. The same
// check catches a writer that overwrites the record in place.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "../app/game_fixture.h"
#include "../runtime/runtime_fixture.h"
#include "runtime/log.h"
#include "state/save_record.h"

namespace {

using Writer = bool (*)(rt::Store&);

bool durableReplace(rt::Store& s) { return s.flush(); }

// Overwrites the record where it lies, a little at a time, as a careless save would: the file is
// cut to nothing when it is opened, and only then is the text made and written.
bool inPlace(rt::Store& s) {
    int fd = ::open(s.file().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string text = rt::Store::serialize(s.data());
    bool ok = true;
    for (size_t at = 0; ok && at < text.size(); at += 64)
        ok = ::write(fd, text.data() + at, std::min<size_t>(64, text.size() - at)) > 0;
    return ::close(fd) == 0 && ok;
}

// The count of seconds the record on the device continues at, checked against the game's own
// saved fields; nullopt when it does not continue.
std::optional<int> continuesAt(const std::filesystem::path& dir, const state::FieldTable& fields) {
    rt::Store s(dir, "9qe");
    auto rec = state::readSaveRecord(s, fields, true);
    if (rec.verdict != state::Reading::Verdict::Continue) return std::nullopt;
    return std::get<int>(rec.record.at("timerunss"));
}

// The child: from the record on the device, saves again and again, one second more each time, and
// reports each save done. It never returns; it is killed.
[[noreturn]] void saveForEver(const std::filesystem::path& dir, Writer write, int done) {
    rt::setLogSink(nullptr);
    rt::Store s(dir, "9qe");
    const rt::Value* start = s.get("timerunss");
    if (!start || !std::holds_alternative<int>(*start)) ::_exit(4);
    int n = std::get<int>(*start);
    for (int k = 0; k < 1000000; ++k) {
        ++n;
        s.set("timerunss", n);
        s.set("score", 7 * n);
        if (!write(s)) ::_exit(2);
        if (::write(done, &n, sizeof n) != sizeof n) ::_exit(3);
    }
    ::_exit(0);
}

struct Outcome {
    int broken = 0;     // kills after which the record did not continue at the old or the new count
    int continued = 0;  // the count the record continues at after the last kill
};

// Writes `base` as the record, at `seconds`.
void putBack(const std::filesystem::path& dir, const std::map<std::string, rt::Value>& base, int seconds) {
    std::filesystem::remove(dir / "9qe.json");
    rt::Store s(dir, "9qe");
    for (const auto& [key, value] : base) s.set(key, value);
    s.set("timerunss", seconds);
    s.set("score", 7 * seconds);
    s.flush();
}

// `kills` times: a child saves in a loop and is killed with SIGKILL at a random moment once it has
// saved at least once. The record must then continue at the last count reported (the old record) or
// one more (the new one). A broken record is put back whole, so that the next round starts from one.
Outcome killDuringSaves(const std::filesystem::path& dir, const state::FieldTable& fields, Writer write, int kills) {
    const std::map<std::string, rt::Value> base = rt::Store(dir, "9qe").data();
    std::mt19937 rng(15);
    std::uniform_int_distribution<int> delayUs(0, 2000);
    Outcome out;
    int acked = continuesAt(dir, fields).value_or(0);
    for (int k = 0; k < kills; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return {kills, acked};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            saveForEver(dir, write, fds[1]);
        }
        ::close(fds[1]);
        int n = 0;
        const bool saved = ::read(fds[0], &n, sizeof n) == sizeof n;
        if (saved) {
            acked = n;
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        while (::read(fds[0], &n, sizeof n) == sizeof n) acked = n;
        ::close(fds[0]);
        const std::optional<int> now = continuesAt(dir, fields);
        if (saved && now && (*now == acked || *now == acked + 1)) {
            acked = *now;
        } else {
            ++out.broken;
            putBack(dir, base, acked);
        }
    }
    out.continued = acked;
    return out;
}

// A record of a game under way, as the game saves it: every saved member, the shell's fields and
// the format version. (Not played here: the kills fork this process, which a game makes slow. The
// game is launched only for its table of saved fields.)
class SaveKillTest : public GameTest {
protected:
    void saveAGame() {
        launch();
        std::map<std::string, rt::Value> data;
        for (const auto& m : state::MyVar::members())
            if (m.saved()) data[m.name] = state::MyVar::get(m);
        data["lastFrame"] = 4;
        data["array"] = rt::IntList{62, 33};
        data["ladder_taken"] = data["stick_taken"] = true;
        data["timeCnt"] = 300.0;
        data["gameStatus"] = false;
        data["timerunss"] = 3;
        data["score"] = 21;
        data["hintsTaken"] = 0;
        data[state::kVersionKey] = state::kFormatVersion;
        writeRecord(data);
    }
};

TEST_F(SaveKillTest, KilledAtAnyMomentTheSaveLeavesAWholeRecordThatContinues) {
    saveAGame();
    const Outcome out = killDuringSaves(saveDir, shell().fields(), durableReplace, 50);
    EXPECT_EQ(out.broken, 0);
    launch();
    play(std::string(kPastSplash) + "expect loadbtn.frame 2\ntap loadbtn\nexpect root.label main\nexpect held 62,33\n" +
         "expect field timerunss " + std::to_string(out.continued) + "\n");
}

// The control: the same kills catch a save that overwrites the record in place, so they do land in
// the middle of saves.
TEST_F(SaveKillTest, TheKillsCatchASaveThatWritesInPlace) {
    saveAGame();
    rtt::LogCapture log;  // each torn record is logged as damaged
    const Outcome out = killDuringSaves(saveDir, shell().fields(), inPlace, 50);
    EXPECT_GT(out.broken, 0);
}

}  // namespace
