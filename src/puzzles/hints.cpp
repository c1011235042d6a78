/*
 * Turns the world state flags into one hint per press. Each press filters the hint table down to
 * the rows that can be done now, takes the first, and words it by a level that deepens while that
 * same row stays first. The last row and its level live only in memory, while the count is
 * registered as a saved field.
 */
#include "puzzles/hints.h"

#include <limits>

#include "state/my_var.h"

namespace puzzles {

void Hints::registerFields(state::FieldTable& fields) {
    fields.add("hintsTaken", taken, state::FieldTable::Saved::Yes,
               {0, static_cast<double>(std::numeric_limits<int>::max())});
}

void Hints::arm() {
    rt::DisplayObject* b = tl_.ctl("hint_btn");
    if (!b) return;
    b->buttonMode = true;
    b->tabEnabled = false;
    b->on(rt::EventType::PointerDown, "hintFun", [this](const rt::Event&) { give(); });
}

// With the level at 0, the first press of the new game gives the "where" words, since the level is
// raised before it is used.
void Hints::reset() {
    taken = 0;
    last_ = nullptr;
    level_ = 0;
}

// An empty list counts as set: a row without needs can be done from the start.
bool Hints::allSet(const std::vector<const char*>& flags) {
    for (const char* f : flags)
        if (!state::MyVar::isSet(f)) return false;
    return true;
}

std::vector<const HintStep*> Hints::doable() {
    std::vector<const HintStep*> out;
    for (const auto& step : hintSteps()) {
        // A row with an empty done list would count as done and never be offered.
        if (allSet(step.done) || !allSet(step.needs)) continue;
        // The rooms past the study lie behind its door.
        if (step.room != Room::Study && step.room != Room::Bar && !state::MyVar::key3_hit) continue;
        out.push_back(&step);
    }
    return out;
}

const HintStep* Hints::next() {
    const auto rows = doable();
    return rows.empty() ? nullptr : rows.front();
}

std::string Hints::words(const HintStep& step, int level) {
    if (level >= 3) return step.action;
    if (level == 2) return step.thing;
    const std::string room = roomName(step.room);
    using K = HintStep::Kind;
    if (step.room == Room::Bar) {
        if (step.kind == K::Use) return "Two things you hold go together: look at the items in your bar.";
        return "An item in your bar has more to show: tap it.";
    }
    switch (step.kind) {
        case K::Find: return "Something in " + room + " can still be picked up.";
        case K::Open: return "Something in " + room + " is still closed.";
        case K::Use: return "Something you hold is needed in " + room + ".";
        case K::Read: return "There is still something to read in " + room + ".";
        case K::Examine: break;
    }
    return "An item in your bar has more to show: tap it.";
}

std::string Hints::give() {
    const HintStep* step = next();
    std::string line;
    if (!step) {
        line = "Nothing is left to do here: find the way out.";
    } else {
        // Rows are compared by address, so the table must stay in place between presses. Four
        // presses on one row use levels 1, 2, 3 and 3; a different row starts again at 1.
        if (step != last_) level_ = 0;
        last_ = step;
        if (level_ < 3) ++level_;
        line = words(*step, level_);
    }
    ++taken;
    nav_.answer().say(line, rooms::AnswerLine::kLongMs);
    return line;
}

}  // namespace puzzles
