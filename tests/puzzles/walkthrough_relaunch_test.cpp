// The whole game once more, sent to the background, relaunched and continued after every step of the
// walkthrough scenario: it reaches the end screen, and after each step the world state and the held
// list are those of the plain run.
#include <map>
#include <vector>

#include "../app/game_fixture.h"
#include "../app/script_steps.h"

namespace {

// What a continued game must have kept: every saved member of the world state and the held list.
struct Kept {
    std::map<std::string, std::string> members;
    std::vector<int> held;
};

Kept keptBy(Ads& shell) {
    Kept k;
    for (const auto& m : state::MyVar::members())
        if (m.saved()) k.members[m.name] = valueText(state::MyVar::get(m));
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
    const auto steps = scriptSteps(std::string(ESCAPE_TEST_DIR) + "/scenarios/walkthrough.txt");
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
