#pragma once
// The flood board and its holder in the close-up of "f3" m6. The board is 37 cells in five colours
// (a cell's frame is its colour). A tap on a cell lights it, and the light spreads, one pass per
// display frame, over the cells of its colour connected to it; a tap on a cell of another colour
// then gives the lit cells that colour: one move. Every cell colour 4 within eight moves, once the
// goal has been seen on the chain's page, solves it: the chain leaves the bar and the holder opens
// on the clue and the mobile phone. The ninth move, `reset`, and every new showing start the board
// over.
#include <array>
#include <memory>
#include <vector>

#include "inventory/bar.h"
#include "puzzles/closeup_parts.h"
#include "rooms/navigation.h"
#include "runtime/runtime.h"

namespace puzzles {

class FloodBoard {
public:
    static constexpr const char* kBoard = "__oSymbol14copy2_515";
    static constexpr const char* kHolder = "__oSymbol14copy_513";
    static constexpr int kCells = 37;
    static constexpr int kProbes = 6;
    static constexpr int kGoalColour = 4;
    static constexpr int kMoves = 8;          // the ninth move starts the board over
    static constexpr const char* kNeeds = "click31";
    static constexpr const char* kSolved = "puzzle1";
    static constexpr int kUsedUp = 31;         // the chain
    static constexpr int kHolderLock = 3, kHolderRelease = 6, kHolderOpened = 7;
    static inline const std::vector<parts::Pickup> kPickups = {{"clue", "clue_taken", 41},
                                                              {"mobile", "mobile_taken", 40}};
    // The start colour of each cell, by cell number (index 0 unused).
    static const std::array<int, kCells + 1>& startColours();

    // One cell's neighbours, probe by probe: a cell number, or 0 for none.
    using Neighbours = std::array<int, kProbes>;

    FloodBoard(rt::Runtime& rt, rooms::Navigation& nav, inventory::Bar& bar, const closeups::CloseupClips& closeups)
        : rt_(rt), nav_(nav), bar_(bar), closeups_(closeups) {}
    void registerScripts();

    // The board shown now: whether there is one, its neighbour table (index 0 unused) and its moves.
    bool boardShown() const;
    const std::array<Neighbours, kCells + 1>& neighbours() const { return state_.frnd; }
    int moves() const { return state_.moves; }

private:
    struct State {
        std::weak_ptr<rt::Clip> board;
        int first = 0, second = 0;  // the selected cells, 0 for none
        bool spreading = false;
        int moves = 0;
        std::array<Neighbours, kCells + 1> frnd{};
        std::array<bool, kCells + 1> hit{};
    };

    void setUp(rt::Clip& board);
    void findNeighbours(rt::Clip& board);
    void tap(rt::Clip& board, int cell);
    void spread(rt::Clip& board);
    void move(rt::Clip& board);
    void stopSpreading(rt::Clip& board);
    void mark(rt::Clip& board, int cell, bool on);
    rt::Clip* cell(rt::Clip& board, int n) const;
    int colour(rt::Clip& board, int n) const;
    bool current(const rt::Clip& board) const { return state_.board.lock().get() == &board; }

    rt::Runtime& rt_;
    rooms::Navigation& nav_;
    inventory::Bar& bar_;
    const closeups::CloseupClips& closeups_;
    State state_;
};

}  // namespace puzzles
