// The flood board and its holder.
//   Board frame 1: the set-up (reset hooked, selections and moves cleared, neighbours found, start
//   colours shown, tap targets hooked); frame 2 is empty and goes straight back to frame 1, which
//   makes every cell anew.
//   Holder: 1 closed (cc zooms in), 2 the board with the holder's back button, 3 to 6 the opening
//   under the input lock, 7 ("a3") the clue and the mobile phone.
// Neighbours: probe k of cell i touching the centre marker `ss` of cell j makes j the k-th
// neighbour of i; of several, the highest number wins.
#include "puzzles/flood_board.h"

#include <string>

#include "runtime/log.h"
#include "state/my_var.h"

namespace puzzles {

namespace {
constexpr const char* kSpreadKey = "spreadFun";
std::string cellName(int n) { return "m" + std::to_string(n); }
}  // namespace

const std::array<int, FloodBoard::kCells + 1>& FloodBoard::startColours() {
    // Built once, on first use. Entry 0 stays 0, and each cell from 1 to 37 stands in exactly one
    // row; cell 7, for instance, is in the row of colour 3 and so starts on frame 3.
    static const std::array<int, kCells + 1> colours = [] {
        std::array<int, kCells + 1> c{};
        const std::vector<std::pair<int, std::vector<int>>> table = {
            {1, {1, 2, 13, 16, 18, 20, 32, 35}},
            {2, {3, 4, 5, 8, 15, 31, 33}},
            {3, {7, 10, 12, 17, 28, 30}},
            {4, {6, 9, 11, 14, 21, 23, 24, 25, 27, 36, 37}},
            {5, {19, 22, 26, 29, 34}},
        };
        for (const auto& [colour, cells] : table)
            for (int n : cells) c[n] = colour;
        return c;
    }();
    return colours;
}

bool FloodBoard::boardShown() const {
    auto b = state_.board.lock();
    return b && b->alive() && b->currentFrame() == 1;
}

rt::Clip* FloodBoard::cell(rt::Clip& board, int n) const {
    rt::DisplayObject* o = board.child(cellName(n));
    return o ? o->asClip() : nullptr;
}

// Gives 0 for cell number 0 (nothing selected) and for a missing cell. The start colours run from
// 1 to 5, so 0 matches none of them.
int FloodBoard::colour(rt::Clip& board, int n) const {
    rt::Clip* c = n >= 1 ? cell(board, n) : nullptr;
    return c ? c->currentFrame() : 0;
}

void FloodBoard::registerScripts() {
    rt_.classes().addScript(kBoard, 1, [this](rt::Clip& board) { setUp(board); });
    rt_.classes().addScript(kBoard, 2, [this](rt::Clip& board) {
        stopSpreading(board);
        board.gotoAndStop(1);
    });

    rt_.classes().addScript(kHolder, 1, [](rt::Clip& holder) { parts::closedLook(holder, kSolved, kHolderOpened); });
    rt_.classes().addScript(kHolder, 2, [](rt::Clip& holder) { parts::zoomedLook(holder, kSolved, kHolderOpened); });
    rt_.classes().addScript(kHolder, kHolderLock, [this](rt::Clip& holder) {
        nav_.DisabledFunc();
        parts::showContainerBack(holder, true);
    });
    rt_.classes().addScript(kHolder, kHolderRelease, [this](rt::Clip&) { nav_.EnabledFunc(); });
    rt_.classes().addScript(kHolder, kHolderOpened, [this](rt::Clip& holder) {
        holder.stop();
        closeups_.armPickups(holder, kPickups);
    });
}

void FloodBoard::setUp(rt::Clip& board) {
    board.stop();
    if (rt::DisplayObject* reset = board.child("reset")) {
        parts::asButton(*reset);
        parts::onTap(*reset, board, "resetFun", [](rt::Clip& b) { b.gotoAndStop(2); });
    }
    // This comes before the state is replaced, because the fresh state says nothing is spreading
    // and would lose track of a listener still running.
    stopSpreading(board);
    state_ = State{};
    // From here on current() accepts only this board, so taps and passes that arrive for an
    // earlier one are ignored.
    state_.board = std::static_pointer_cast<rt::Clip>(board.shared_from_this());
    // t1 to t8 count the moves: frame 1 is unused, and move puts the marker of each move made on
    // frame 2.
    for (int k = 1; k <= kMoves; ++k)
        if (rt::Clip* t = parts::childClip(board, "t" + std::to_string(k))) t->gotoAndStop(1);
    findNeighbours(board);
    rt::DisplayObject* taps = board.child("f1");
    for (int n = 1; n <= kCells; ++n) {
        rt::Clip* c = cell(board, n);
        if (!c) {
            rt::log(rt::LogLevel::Warn, std::string(kBoard) + ": no cell " + cellName(n) + "; skipped");
            continue;
        }
        c->gotoAndStop(startColours()[n]);
        // Clicks are kept off the cell's own parts; the taps are hooked on the children of f1 that
        // carry the same names as the cells.
        for (const auto& part : c->children()) part->mouseEnabled = false;
        mark(board, n, false);
        c->fields["num"] = n;
        rt::DisplayObject* target = taps ? taps->child(cellName(n)) : nullptr;
        if (!target) continue;
        target->fields["rs"] = n;
        parts::onTap(*target, board, "cellFun", [this, n](rt::Clip& b) { tap(b, n); });
    }
}

// Tests every ordered pair of cells by their bounds on the stage, so the cells must already be in
// place. The table is directed: j being a neighbour of i does not by itself make i a neighbour of
// j. Probes that touch nothing keep 0.
void FloodBoard::findNeighbours(rt::Clip& board) {
    for (int i = 1; i <= kCells; ++i) {
        rt::Clip* ci = cell(board, i);
        if (!ci) continue;
        for (int j = 1; j <= kCells; ++j) {
            rt::Clip* cj = j == i ? nullptr : cell(board, j);
            rt::DisplayObject* centre = cj ? cj->child("ss") : nullptr;
            if (!centre) continue;
            const rt::Rect c = centre->stageBounds();
            for (int k = 0; k < kProbes; ++k)
                if (rt::DisplayObject* probe = ci->child("s" + std::to_string(k + 1));
                    probe && probe->stageBounds().intersects(c))
                    state_.frnd[i][k] = j;  // later, higher numbers win
        }
    }
}

// Keeps the hit entry and the glow in step. The entry is set even when the cell's clip is missing.
void FloodBoard::mark(rt::Clip& board, int n, bool on) {
    state_.hit[n] = on;
    if (rt::Clip* c = cell(board, n)) {
        if (on) c->filters = {parts::yellowGlow()};
        else c->filters.clear();
    }
}

void FloodBoard::tap(rt::Clip& board, int n) {
    if (!current(board)) return;
    // The first tap picks the colour to replace and starts the spreading, which goes on with each
    // display frame until a move or a new set-up stops it.
    if (state_.first == 0) {
        state_.first = n;
        mark(board, n, true);
        if (!state_.spreading) {
            state_.spreading = true;
            std::weak_ptr<rt::DisplayObject> weak = board.shared_from_this();
            board.on(rt::EventType::EnterFrame, kSpreadKey, [this, weak](const rt::Event&) {
                auto b = weak.lock();
                if (rt::Clip* c = b ? b->asClip() : nullptr) spread(*c);
            }, board.shared_from_this());
        }
        return;
    }
    // A tap on a cell of the selected colour does nothing, lit or not. With a cell of colour 3
    // selected, tapping one of colour 5 makes the move, and only the cells lit by then turn to 5.
    if (state_.second == 0 && colour(board, n) != colour(board, state_.first)) {
        state_.second = n;
        move(board);
    }
}

// One pass in cell order: a cell of the selected colour with a lit neighbour lights up, so the
// light runs ahead to higher numbers within a pass and back to lower ones on the next.
void FloodBoard::spread(rt::Clip& board) {
    if (!current(board) || state_.first == 0) return;
    // The selected colour is read afresh from the first cell's frame on each pass; it holds still
    // meanwhile, since only move and a new set-up change the cells' frames.
    const int selected = colour(board, state_.first);
    for (int n = 1; n <= kCells; ++n) {
        // Say 5, 6 and 7 share a colour and are linked in a row. Starting from 5, one pass lights
        // 6 and then 7. Starting from 7, the first pass finds 6 unlit when it looks at 5, so 5 has
        // to wait for the second pass.
        if (state_.hit[n] || colour(board, n) != selected) continue;
        for (int k = 0; k < kProbes; ++k)
            if (int f = state_.frnd[n][k]; f && state_.hit[f]) {
                mark(board, n, true);
                break;
            }
    }
}

// The listener comes off whichever board is passed, but the shared flag is cleared only for the
// board in play.
void FloodBoard::stopSpreading(rt::Clip& board) {
    board.off(rt::EventType::EnterFrame, kSpreadKey);
    if (current(board)) state_.spreading = false;
}

void FloodBoard::move(rt::Clip& board) {
    stopSpreading(board);
    ++state_.moves;
    const int to = colour(board, state_.second);
    for (int n = 1; n <= kCells; ++n) {
        if (!state_.hit[n]) continue;
        if (rt::Clip* c = cell(board, n)) c->gotoAndStop(to);
        mark(board, n, false);
    }
    state_.first = state_.second = 0;
    if (state_.moves > kMoves) {
        nav_.answer().say("Out of moves: the board starts over.");
        board.gotoAndStop(2);  // the ninth move: the board starts over, untested
        return;
    }
    if (rt::Clip* t = parts::childClip(board, "t" + std::to_string(state_.moves))) t->gotoAndStop(2);
    for (int n = 2; n <= kCells; ++n)
        if (colour(board, n) != colour(board, 1)) return;
    // One colour all over: it counts only as the goal's colour, once the goal has been seen. The
    // answer never tells an unseen goal.
    if (!state::MyVar::isSet(kNeeds)) {
        nav_.answer().say("The board is one colour, but the box stays shut: the goal is not known yet.");
        return;
    }
    if (colour(board, 1) != kGoalColour) {
        nav_.answer().say("The board is one colour, but the box stays shut: that is not the goal colour.");
        return;
    }
    parts::setFlag(kSolved);
    bar_.Splicefun(kUsedUp);
    nav_.DisabledFunc();
    std::weak_ptr<rt::DisplayObject> weak = board.shared_from_this();
    rt_.timers().setTimeout(300, [weak] {
        auto b = weak.lock();
        rt::DisplayObject* holder = b && b->alive() ? b->parent() : nullptr;
        if (rt::Clip* h = holder ? holder->asClip() : nullptr) h->gotoAndPlay(kHolderLock);
    }, board.shared_from_this());
}

}  // namespace puzzles
