// The flood board and its holder through the game: a search over the board's own neighbours shows
// the start position reaches all colour 4 in at most eight moves, and the moves it finds solve the
// board when tapped; then the edge cases of selecting, spreading, moving, resetting and the ninth
// move, and the holder's opened look, and the selection as it is drawn.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/renderer.h"
#include "puzzle_fixture.h"
#include "puzzles/closeup_parts.h"
#include "puzzles/flood_board.h"

namespace {

constexpr int kCells = 37;
using Board = std::array<int, kCells + 1>;  // colour by cell number, index 0 unused
using Neighbours = std::array<puzzles::FloodBoard::Neighbours, kCells + 1>;

// The start colours as the game's documents give them.
Board documentedStart() {
    Board b{};
    const std::vector<std::pair<int, std::vector<int>>> table = {{1, {1, 2, 13, 16, 18, 20, 32, 35}},
                                                                 {2, {3, 4, 5, 8, 15, 31, 33}},
                                                                 {3, {7, 10, 12, 17, 28, 30}},
                                                                 {4, {6, 9, 11, 14, 21, 23, 24, 25, 27, 36, 37}},
                                                                 {5, {19, 22, 26, 29, 34}}};
    for (const auto& [colour, cells] : table)
        for (int n : cells) b[n] = colour;
    return b;
}

// The cells a first tap on `start` lights once the spreading has run its course: the cells of its
// colour with a lit neighbour, again and again.
std::vector<int> lit(const Board& b, const Neighbours& nb, int start) {
    std::array<bool, kCells + 1> on{};
    on[start] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (int n = 1; n <= kCells; ++n) {
            if (on[n] || b[n] != b[start]) continue;
            for (int f : nb[n])
                if (f && on[f]) {
                    on[n] = grew = true;
                    break;
                }
        }
    }
    std::vector<int> cells;
    for (int n = 1; n <= kCells; ++n)
        if (on[n]) cells.push_back(n);
    return cells;
}

struct Move {
    int first, colour;
};

// Depth-first search with iterative deepening for at most `limit` moves to all colour 4. A move
// lights a region and gives it a colour still on the board; each move takes at most one colour
// off the board, which bounds the search. `budget` caps the positions looked at.
struct Solver {
    const Neighbours& nb;
    long budget = 20'000'000;
    std::unordered_map<std::string, int> seen;  // position -> most moves left it was tried with

    static std::string key(const Board& b) { return std::string(b.begin() + 1, b.end()); }
    bool search(const Board& b, int left, std::vector<Move>& path) {
        if (--budget < 0) return false;
        std::set<int> colours(b.begin() + 1, b.end());
        if (colours.size() == 1 && *colours.begin() == 4) return true;
        if (!colours.count(4) || static_cast<int>(colours.size()) - 1 > left) return false;
        auto [it, fresh] = seen.try_emplace(key(b), left);
        if (!fresh) {
            if (it->second >= left) return false;
            it->second = left;
        }
        std::array<bool, kCells + 1> done{};
        for (int start = 1; start <= kCells; ++start) {
            if (done[start]) continue;
            const std::vector<int> region = lit(b, nb, start);
            for (int n : region) done[n] = true;
            for (int c : colours) {
                if (c == b[start]) continue;
                Board next = b;
                for (int n : region) next[n] = c;
                path.push_back({start, c});
                if (search(next, left - 1, path)) return true;
                path.pop_back();
            }
        }
        return false;
    }
    std::optional<std::vector<Move>> solve(const Board& b, int limit) {
        for (int moves = 0; moves <= limit; ++moves) {
            seen.clear();
            std::vector<Move> path;
            if (search(b, moves, path)) return path;
        }
        return std::nullopt;
    }
};

struct FloodBoard : PuzzleTest {
    const std::string holder = "dor4.dor.m6.@__oSymbol14copy_513";
    const std::string board = holder + ".board";
    std::string cell(int n) const { return board + ".m" + std::to_string(n); }
    std::string tapCell(int n) const { return "tap " + board + ".f1.m" + std::to_string(n) + "\n"; }

    // Continued in the greenhouse with the board box open and zoomed in on the board.
    void openBoard(std::map<std::string, rt::Value> record = {}, rt::IntList held = {}) {
        continueIn("f3", 6, std::move(record), std::move(held));
        play("tap " + holder + ".cc\nexpect " + holder + ".frame 2\nexpect dor4.Down_btn.visible false\n");
        ASSERT_TRUE(shell().floodBoard().boardShown());
    }
    Board shown() {
        Board b{};
        for (int n = 1; n <= kCells; ++n) b[n] = frameAt(cell(n));
        return b;
    }
    std::set<int> glowing() {
        std::set<int> s;
        for (int n = 1; n <= kCells; ++n)
            if (rt::Clip* c = clipAt(cell(n)); c && !c->filters.empty()) s.insert(n);
        return s;
    }
    // A whole move: the first cell, time for its light to spread, then a cell of the new colour.
    std::string move(int first, int colour) {
        const Board b = shown();
        for (int n = 1; n <= kCells; ++n)
            if (b[n] == colour && b[n] != b[first]) return tapCell(first) + "wait 2000\n" + tapCell(n);
        ADD_FAILURE() << "no cell of colour " << colour;
        return "";
    }
};

TEST_F(FloodBoard, TheStartReachesAllColourFourInEightMovesOnTheBoardsOwnNeighbours) {
    openBoard({{"click31", true}}, {31, 33});
    const Board start = shown();
    EXPECT_EQ(start, documentedStart());
    const Neighbours nb = shell().floodBoard().neighbours();
    Solver solver{nb};
    auto solution = solver.solve(start, 8);
    ASSERT_TRUE(solution) << (solver.budget < 0 ? "the search ran out of its budget" : "no way within eight moves");
    // The moves found, tapped on the board, solve it.
    for (size_t k = 0; k < solution->size(); ++k) {
        play(move((*solution)[k].first, (*solution)[k].colour));
        play("expect " + board + ".t" + std::to_string(k + 1) + ".frame 2\n");
    }
    for (int n = 1; n <= kCells; ++n) EXPECT_EQ(frameAt(cell(n)), 4) << n;
    play("expect flag puzzle1 true\nexpect held 33\n");
    EXPECT_TRUE(locked());
    // 300 ms later the box opens under the input lock, with the container's close button back.
    play("wait 320\nexpect " + holder + ".frame 3\nexpect dor4.Down_btn.visible true\n");
    EXPECT_TRUE(locked());
    play("idle\nwait 100\nexpect " + holder + ".label a3\ntap " + holder + ".clue\nidle\ntap " + holder +
         ".mobile\nidle\nexpect held 40,41,33\nexpect flag clue_taken true\nexpect flag mobile_taken true\n");
}

// A second tap before the light has spread over the region recolours the cells lit so far. From m27
// the light runs to lower numbers only, one a frame: 27, then 21, 14 and 9.
TEST_F(FloodBoard, ASecondTapDuringTheSpreadingRecoloursOnlyTheCellsLitSoFar) {
    const std::set<int> region = {9, 14, 21, 27};
    for (const char* wait : {"", "wait 42\n", "wait 60\n"}) {
        SCOPED_TRACE(std::string("after '") + wait + "'");
        openBoard();
        play(tapCell(27) + wait);
        const std::set<int> litSoFar = glowing();
        EXPECT_TRUE(litSoFar.count(27));
        EXPECT_LT(litSoFar.size(), region.size());
        play(tapCell(26));  // colour 5
        for (int n : region) EXPECT_EQ(frameAt(cell(n)), litSoFar.count(n) ? 5 : 4) << n;
        EXPECT_TRUE(glowing().empty());
        play("expect " + board + ".t1.frame 2\n");
    }
}

TEST_F(FloodBoard, SelectingMovingAndResetting) {
    struct Case {
        const char* name;
        std::string taps;
        std::map<int, int> colours;  // cells and the colour they show afterwards
        int moves;                   // spent move markers
        std::set<int> glowing;
    };
    const std::string spread = "wait 500\n";
    const Case cases[] = {
        {"the second cell anywhere on the board", tapCell(1) + spread + tapCell(37), {{1, 4}, {2, 4}, {3, 2}}, 1, {}},
        {"the first cell again, or one of its colour, is ignored", tapCell(1) + spread + tapCell(2) + tapCell(1),
         {{1, 1}, {2, 1}}, 0, {1, 2}},
        {"then a cell of another colour makes the move", tapCell(1) + spread + tapCell(2) + tapCell(1) + tapCell(3),
         {{1, 2}, {2, 2}}, 1, {}},
        {"reset during a selection drops it", tapCell(1) + "wait 42\ntap " + board + ".reset\n" + spread, {{1, 1}, {2, 1}},
         0, {}},
        {"after reset a tap is a new first selection", tapCell(1) + "tap " + board + ".reset\n" + tapCell(3) + spread,
         {{1, 1}, {3, 2}, {4, 2}, {8, 2}}, 0, {3, 4, 8}},
        {"reset after moves starts the board over", tapCell(1) + spread + tapCell(3) + "tap " + board + ".reset\n",
         {{1, 1}, {2, 1}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBoard();
        play(c.taps);
        for (const auto& [n, colour] : c.colours) EXPECT_EQ(frameAt(cell(n)), colour) << n;
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(frameAt(board + ".t" + std::to_string(k)), k <= c.moves ? 2 : 1) << k;
        EXPECT_EQ(glowing(), c.glowing);
        EXPECT_EQ(shell().floodBoard().moves(), c.moves);
    }
}

TEST_F(FloodBoard, AllColourFourWinsOnlyWithTheGoalSeenAndNeverOnTheNinthMove) {
    // The six moves of the board's note, without the goal seen: every cell 4, no win.
    const std::vector<Move> six = {{9, 5}, {23, 5}, {9, 3}, {7, 1}, {1, 2}, {1, 4}};
    openBoard({}, {31});
    for (const Move& m : six) play(move(m.first, m.colour));
    EXPECT_EQ(shown(), [] { Board b{}; b.fill(4); b[0] = 0; return b; }());
    play("wait 500\nexpect flag puzzle1 false\nexpect held 31\nexpect " + holder + ".frame 2\n");
    EXPECT_FALSE(locked());
    // The board tells why the box stays shut, and never which colour an unseen goal is.
    play("expect text answer_txt The board is one colour, but the box stays shut: the goal is not known yet.\n");
    play("tap " + board + ".reset\n");
    EXPECT_EQ(shown(), documentedStart());

    // With the goal seen, one colour that is not the goal's: five moves leave the board blue but
    // for a few green cells, which the moves left make blue.
    openBoard({{"click31", true}}, {31});
    for (size_t k = 0; k + 1 < six.size(); ++k) play(move(six[k].first, six[k].colour));
    for (int n = 1, moves = 5; n <= kCells; ++n)
        if (shown()[n] != 2) {
            ASSERT_LT(moves++, 8) << "no blue board within eight moves";
            play(move(n, 2));
        }
    EXPECT_EQ(shown(), [] { Board b{}; b.fill(2); b[0] = 0; return b; }());
    play("wait 500\nexpect flag puzzle1 false\nexpect held 31\n"
         "expect text answer_txt The board is one colour, but the box stays shut: that is not the goal colour.\n");

    // With the goal seen: three moves spent, then six to all colour 4 on the ninth, which only
    // starts the board over.
    const std::vector<Move> nine = {{1, 2}, {1, 1}, {1, 2}, {9, 1}, {9, 2}, {1, 3}, {1, 1}, {1, 5}, {1, 4}};
    openBoard({{"click31", true}}, {31});
    for (size_t k = 0; k + 1 < nine.size(); ++k) play(move(nine[k].first, nine[k].colour));
    play("expect " + board + ".t8.frame 2\nexpect flag puzzle1 false\n");
    const Board before = shown();
    std::set<int> region;
    for (int n : lit(before, shell().floodBoard().neighbours(), nine.back().first)) region.insert(n);
    int others = 0;
    for (int n = 1; n <= kCells; ++n) others += !region.count(n) && before[n] != 4;
    EXPECT_EQ(others, 0) << "the ninth move would make every cell colour 4";
    play(move(nine.back().first, nine.back().colour));
    play("expect text answer_txt Out of moves: the board starts over.\n");
    EXPECT_EQ(shown(), documentedStart());
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(frameAt(board + ".t" + std::to_string(k)), 1) << k;
    play("wait 500\nexpect flag puzzle1 false\nexpect held 31\n");
    EXPECT_EQ(shell().floodBoard().moves(), 0);
}

TEST_F(FloodBoard, TheHolderZoomsInAndOutAndOpensStraightOnceSolved) {
    openBoard();
    play("tap " + holder + ".Down_btn\nexpect " + holder + ".frame 1\nexpect dor4.Down_btn.visible true\n");
    EXPECT_FALSE(shell().floodBoard().boardShown());
    // Solved in the saved game, the clue already taken: open at once, only the mobile phone waits.
    continueIn("f3", 6, {{"puzzle1", true}, {"clue_taken", true}});
    play("expect " + holder + ".frame 7\nexpect " + holder + ".clue.visible false\nexpect " + holder +
         ".mobile.visible true\ntap " + holder + ".mobile\nidle\nexpect held 40\n");
}

// As drawn: a selected cell's glow rings the cell itself, not its bounds, which take in its six
// neighbour probes (20 to 24 px beyond the cell); the probes measure and draw nothing.
TEST_F(FloodBoard, TheGlowRingsEachSelectedCellAndTheProbesDrawNothing) {
    openBoard();
    play(tapCell(9) + "wait 500\n");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(surface && renderer);
    std::vector<platform::DrawCall> calls;
    {
        platform::StageRenderer drawer(renderer, ESCAPE_FONT_FILE);
        drawer.record(&calls);
        drawer.draw(game->runtime(), 800, 480);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    std::vector<rt::Rect> selected, probes;
    for (int n = 1; n <= kCells; ++n) {
        rt::Clip* c = clipAt(cell(n));
        ASSERT_NE(c, nullptr);
        if (!c->filters.empty()) selected.push_back(c->ownStageRect());
        for (int k = 1; k <= 6; ++k)
            if (rt::DisplayObject* probe = c->child("s" + std::to_string(k))) probes.push_back(probe->stageBounds());
    }
    ASSERT_EQ(probes.size(), 6u * kCells);
    ASSERT_EQ(selected.size(), 4u) << "m9 and the cells of its colour it reaches";
    const float blur = puzzles::parts::yellowGlow().blur;
    auto within = [](const rt::Rect& outer, const rt::Rect& r) {
        return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
    };
    auto grown = [](const rt::Rect& r, float by) { return rt::Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; };
    auto overlap = [](const rt::Rect& a, const rt::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    int rings = 0;
    for (const auto& d : calls) {
        if (d.kind != platform::DrawCall::Kind::Fill) continue;
        const rt::Rect r{float(d.rect.x), float(d.rect.y), float(d.rect.w), float(d.rect.h)};
        for (const rt::Rect& p : probes) EXPECT_FALSE(within(p, r)) << "a fill inside a probe at " << p.x << ", " << p.y;
        if (d.color.r != 255 || d.color.g != 255 || d.color.b != 0) continue;
        ++rings;
        // Each stroke of the halo lies in the band of at most the glow's blur outside one selected cell.
        bool ringsACell = std::any_of(selected.begin(), selected.end(), [&](const rt::Rect& c) {
            return within(grown(c, blur), r) && !overlap(c, r);
        });
        EXPECT_TRUE(ringsACell) << "a stroke of the glow at " << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ")";
    }
    EXPECT_GE(rings, 4 * 4 * 2) << "four sides, two rings, four cells";
}

}  // namespace
