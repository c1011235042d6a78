// The whole game once more, sent to the background, relaunched and continued after every step of the
// walkthrough scenario: it reaches the end screen, and after each step the world state and the held
// list are those of the plain run.
#include <fstream>
#include <map>
#include <vector>

#include "../app/game_fixture.h"

namespace {

// The steps of a script: runs of lines separated by blank lines. Lines that expect the score are
// left out: each relaunch drops the part of a second played since the clock's last tick.
std::vector<std::string> stepsOf(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> steps(1);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("expect field score", 0) == 0 || line.rfind("expect text total_txt", 0) == 0) continue;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            if (!steps.back().empty()) steps.emplace_back();
            continue;
        }
        steps.back() += line + "\n";
    }
    if (steps.back().empty()) steps.pop_back();
    return steps;
}

// What a continued game must have kept: every saved member of the world state and the held list.
struct Kept {
    std::map<std::string, std::string> members;
    std::vector<int> held;
};

Kept keptBy(Ads& shell) {
    Kept k;
    for (const auto& m : MyVar::members())
        if (m.saved()) k.members[m.name] = valueText(MyVar::get(m));
    k.held = shell.bar().array;
    return k;
}

// Only what differs between two records, to keep a failure readable.
std::string difference(const Kept& got, const Kept& want) {
    std::string d;
    if (got.held != want.held) d += "held list differs; ";
    for (const auto& [name, value] : want.members)
        if (got.members.at(name) != value) d += name + " " + got.members.at(name) + " (plain run " + value + "); ";
    return d;
}

using Walkthrough = GameTest;

TEST_F(Walkthrough, WithARelaunchAfterEveryStepItEndsTheSame) {
    const auto steps = stepsOf(std::string(ESCAPE_TEST_DIR) + "/scenarios/walkthrough.txt");
    ASSERT_GT(steps.size(), 60u);

    launch();
    std::vector<Kept> plain;
    for (const auto& step : steps) {
        play(step);
        plain.push_back(keptBy(shell()));
    }
    ASSERT_EQ(shell().root().currentLabel(), "finalpages");

    driver.reset();
    game.reset();
    std::filesystem::remove_all(saveDir);
    launch();
    const std::string continued = std::string("background\nrelaunch\n") + kPastSplash + "tap loadbtn\nidle\n";
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k) + ":\n" + steps[k].substr(0, steps[k].find('\n')));
        play(steps[k]);
        if (HasFatalFailure()) return;
        play(continued);
        if (HasFatalFailure()) return;
        ASSERT_EQ(difference(keptBy(shell()), plain[k]), "");
    }
    // The exit was open when the game was saved: the continued game has ended again, on the end
    // screen with the score of the seconds played.
    EXPECT_EQ(shell().root().currentLabel(), "finalpages");
    EXPECT_TRUE(shell().play().gameStatus);
    const int score = shell().clock().score;
    EXPECT_EQ(score, 7 * shell().clock().timerunss);
    EXPECT_GT(score, 0);
    play("expect text total_txt " + std::to_string(score) + "\n");
}

}  // namespace
