// The notebook writes down the clues seen so far and opens from its button; the Hint control only
// reads the world state, and goes where, what, how on the same row, back to where on the next.
#include "puzzle_fixture.h"
#include "puzzles/hints.h"

namespace {

using NotebookAndHints = PuzzleTest;

TEST_F(NotebookAndHints, TheNotebookHoldsTheCluesSeen) {
    struct Case {
        const char* name;
        std::map<std::string, rt::Value> seen;
        const char* text;
    };
    const Case cases[] = {
        {"nothing seen", {}, "No clues noted yet. Clues you see are written here."},
        {"two notes and one smiley cover", {{"click34", true}, {"click36", true}, {"hint2", true}},
         "Lamp panel: button 1 lights the right lamp.\nLamp panel: button 3 lights the middle lamp.\n"
         "Under the smileys: ? - 8 - ?."},
        {"the chain's tag and the television", {{"click31", true}, {"remote_hit", true}},
         "TV screen: 4 - 6 - 5.\nChain tag: the board's goal is every cell colour 4 (green)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continueIn("main", 0, c.seen);
        play("expect notebook.visible false\ntap notes_btn\nexpect notebook.visible true\n");
        EXPECT_EQ(rt::findPath(shell().root(), "notebook.notes_txt")->asText()->text, c.text);
        play("tap notebook.close_btn\nexpect notebook.visible false\n");
    }
}

TEST_F(NotebookAndHints, AHintReadsTheWorldStateAndChangesNothing) {
    continueIn("main", 0, {{"stick_taken", true}}, {33});
    std::vector<rt::Value> before;
    for (const auto& m : state::MyVar::members()) before.push_back(state::MyVar::get(m));
    play("tap hint_btn\nexpect text answer_txt Something in the study can still be picked up.\n"
         "tap hint_btn\nexpect text answer_txt A ladder lies on the study floor.\n"
         "tap hint_btn\nexpect text answer_txt Tap the ladder to take it.\n"
         "tap hint_btn\nexpect text answer_txt Tap the ladder to take it.\n"
         "expect field hintsTaken 4\n");
    std::vector<rt::Value> after;
    for (const auto& m : state::MyVar::members()) after.push_back(state::MyVar::get(m));
    EXPECT_EQ(before, after);
    // Once the ladder is taken the next row starts again from where.
    play("tap dor1.dor.ladder\nidle\ntap hint_btn\nexpect text answer_txt Something you hold is needed in the study.\n");
}

}  // namespace
