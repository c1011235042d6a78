#pragma once
// The notebook: every clue the player has seen so far (the notes' lamp wiring, the codes the clue
// clips showed, the flood board's goal), written down as it was seen, so that none has to be looked
// up again. It opens from its button beside the bar and only reads the world state.
#include <string>

#include "state/main_timeline.h"

namespace puzzles {

class Notebook {
public:
    explicit Notebook(state::MainTimeline& timeline) : tl_(timeline) {}

    // The notebook's button and its close button (the first-entry setup).
    void arm();
    void open();
    void close();
    // The notebook's page as the world state stands: one clue a line.
    static std::string text();

private:
    state::MainTimeline& tl_;
};

}  // namespace puzzles
