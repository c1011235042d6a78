// The hint table walked from a new game to the end screen: at every step the Hint control's three
// presses read back where, what and how for the first row that can be done, the test goes where
// the hint says and does what it says, and the row is then done. So every row's needs are what
// the game needs, the hint never names something that cannot be done yet, and it never repeats.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "puzzle_fixture.h"
#include "puzzles/hints.h"

namespace {

using puzzles::HintStep;
using puzzles::Hints;
using puzzles::Room;

// The sections of hint_steps.txt by name.
std::map<std::string, std::string> stepScripts() {
    std::ifstream in(std::string(ESCAPE_TEST_DIR) + "/puzzles/hint_steps.txt");
    std::map<std::string, std::string> out;
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("== ", 0) == 0) name = line.substr(3);
        else if (!name.empty() && !line.empty() && line[0] != '#') out[name] += line + "\n";
    }
    return out;
}

const char* labelOf(Room r) {
    switch (r) {
        case Room::Study: return "main";
        case Room::Lounge: return "f1";
        case Room::Workshop: return "f2";
        case Room::Greenhouse: return "f3";
        case Room::Hall: return "f4";
        case Room::Bar: break;
    }
    return "";
}

struct HintWalk : PuzzleTest {
    // The arrow that leads one room nearer to `to`; the rooms lie in a row from the study to the hall.
    void goTo(const std::string& to) {
        static const std::vector<std::string> row = {"main", "f1", "f2", "f3", "f4"};
        auto at = [&](const std::string& l) { return std::find(row.begin(), row.end(), l) - row.begin(); };
        for (int n = 0; n < 8 && shell().root().currentLabel() != to; ++n)
            play(std::string(at(shell().root().currentLabel()) < at(to) ? "tap Right_btn" : "tap Left_btn") + "\nidle\n");
        ASSERT_EQ(shell().root().currentLabel(), to);
    }
    // Scrolls the bar until the item the line presses shows between the bar's arrows.
    void bringIntoView(const std::string& line) {
        std::istringstream words(line);
        std::string cmd, path;
        words >> cmd >> path;
        if (path.rfind("pannals.content.md", 0) != 0) return;
        for (int n = 0; n < 12; ++n) {
            rt::Rect box;
            ASSERT_EQ(driver->boundsOf(path, box, false), "") << path;
            if (box.y < 82) play("tap pannals.Down_Arr\nidle\n");
            else if (box.y + box.h > 428) play("tap pannals.Up_Arr\nidle\n");
            else return;
        }
        FAIL() << path << " never came into view";
    }
    // The ad break every seven minutes of play covers the game: its insert counts down, then the
    // interstitial is closed as a player would.
    void sitOutAdBreak() {
        for (int n = 0; n < 20; ++n) {
            rt::Rect box;
            if (driver->boundsOf("stage.ad_interstitial", box, true).empty()) {
                play("tap stage.ad_interstitial.close\n");
                continue;
            }
            rt::Clip* holder = shell().clip("nMc");
            if (!holder || holder->currentLabel() != "adv") return;
            play("wait 1000\n");
        }
    }
    void doLines(const std::string& script) {
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string cmd, path;
            int turns[3];
            words >> cmd >> path;
            if (cmd == "dial" && (words >> turns[0] >> turns[1] >> turns[2])) {
                for (int d = 0; d < 3; ++d)
                    for (int k = 0; k < turns[d]; ++k) sitOutAdBreak(), play("tap " + path + ".d" + std::to_string(d + 1) + "\n");
                continue;
            }
            sitOutAdBreak();
            bringIntoView(line);
            play(line + "\n");
        }
    }
    // Does the row as hint_steps.txt says, where the row says; false (and the test failed) when
    // that did not work or left the row not done.
    bool doRow(const HintStep& step, const std::map<std::string, std::string>& scripts) {
        auto it = scripts.find(step.done.front());
        EXPECT_NE(it, scripts.end()) << "hint_steps.txt does not say how to do it";
        if (it == scripts.end()) return false;
        if (step.room != Room::Bar) goTo(labelOf(step.room));
        if (!::testing::Test::HasFatalFailure()) doLines(it->second);
        if (::testing::Test::HasFatalFailure()) return false;
        EXPECT_TRUE(Hints::allSet(step.done)) << "done as the hint says, the row is still not done";
        return Hints::allSet(step.done);
    }
};

TEST_F(HintWalk, EveryStepTheHintNamesSomethingThePlayerCanDoThere) {
    const auto scripts = stepScripts();
    launch();
    play(std::string(kPastSplash) + kToMain + "idle\n");
    std::set<const HintStep*> done;
    int presses = 0;
    while (shell().root().currentLabel() != "finalpages") {
        const HintStep* step = Hints::next();
        ASSERT_NE(step, nullptr) << "no hint before the end";
        SCOPED_TRACE(step->done.front());
        ASSERT_TRUE(done.insert(step).second) << "the hint came back to a row already done";
        sitOutAdBreak();
        for (int level = 1; level <= 3; ++level, ++presses)
            play("tap hint_btn\nexpect text answer_txt " + Hints::words(*step, level) + "\n");
        ASSERT_TRUE(doRow(*step, scripts));
    }
    // A row the walk never came to was done along with another (the phone's screen starts by itself).
    for (const auto& row : puzzles::hintSteps()) EXPECT_TRUE(Hints::allSet(row.done)) << row.done.front();
    play("expect text hints_txt " + std::to_string(presses) + " hints taken\n");
}

// The rows' needs are the game's own whatever the order of play: taking every time the last row
// that can be done, as far from the table's order as the needs allow, every row still works.
TEST_F(HintWalk, EveryRowThatCanBeDoneWorksInAnyOrder) {
    const auto scripts = stepScripts();
    launch();
    play(std::string(kPastSplash) + kToMain + "idle\n");
    while (shell().root().currentLabel() != "finalpages") {
        const auto rows = Hints::doable();
        ASSERT_FALSE(rows.empty()) << "nothing can be done before the end";
        SCOPED_TRACE(rows.back()->done.front());
        ASSERT_TRUE(doRow(*rows.back(), scripts));
    }
}

}  // namespace
