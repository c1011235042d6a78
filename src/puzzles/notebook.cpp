/*
 * Builds a page of clues from the world state flags and shows it in a clip that arming hides. The
 * text is made afresh on each opening and nothing is stored here, so a restored world state gives
 * the right page by itself. A flag that changes while the page is open shows at the next opening.
 */
#include "puzzles/notebook.h"

#include <vector>

#include "state/my_var.h"

namespace puzzles {

namespace {
// A clue and the flag that tells it was seen.
struct Clue {
    const char* seen;
    const char* line;
};
// The page follows the order of this table, not the order in which the player saw the clues.
const std::vector<Clue>& clues() {
    static const std::vector<Clue> table = {
        {"click34", "Lamp panel: button 1 lights the right lamp."},
        {"click35", "Lamp panel: button 2 lights the left lamp."},
        {"click36", "Lamp panel: button 3 lights the middle lamp."},
        {"spary1_hit", "Pad: a wheel turned three times."},
        {"lighter_hit", "Candle light: 8 - 2 - 5."},
        {"remote_hit", "TV screen: 4 - 6 - 5."},
        {"click31", "Chain tag: the board's goal is every cell colour 4 (green)."},
        {"click29", "Under the lens: 10 - 5 - 7."},
        {"click33", "Phone screen: 6 - 5 - 5."},
        {"color_hit", "Colour set: 8 1 4 7 2 0 9."},
    };
    return table;
}
}  // namespace

// Collects the lines whose flags are set, then one combined line for the smiley covers. With hint1
// and hint3 set but not hint2, that line reads "Under the smileys: 4 - ? - 10."
std::string Notebook::text() {
    std::string out;
    // The break goes before every line but the first, so the page has no empty line at its end.
    auto add = [&out](const std::string& line) { out += (out.empty() ? "" : "\n") + line; };
    for (const auto& c : clues())
        if (state::MyVar::isSet(c.seen)) add(c.line);
    // The three covers under the smileys each give one number of the candle safe's code.
    if (state::MyVar::hint1 || state::MyVar::hint2 || state::MyVar::hint3)
        add(std::string("Under the smileys: ") + (state::MyVar::hint1 ? "4" : "?") + " - " +
            (state::MyVar::hint2 ? "8" : "?") + " - " + (state::MyVar::hint3 ? "10" : "?") + ".");
    return out.empty() ? "No clues noted yet. Clues you see are written here." : out;
}

// The notes button and the book are looked up separately: without the button the book is still
// hidden and its close button armed.
void Notebook::arm() {
    if (rt::DisplayObject* b = tl_.ctl("notes_btn")) {
        b->buttonMode = true;
        b->tabEnabled = false;
        b->on(rt::EventType::PointerDown, "notesFun", [this](const rt::Event&) { open(); });
    }
    rt::DisplayObject* book = tl_.ctl("notebook");
    if (!book) return;
    book->visible = false;
    if (rt::DisplayObject* c = book->child("close_btn")) {
        c->buttonMode = true;
        c->on(rt::EventType::Click, "notesClose", [this](const rt::Event&) { close(); });
    }
}

void Notebook::open() {
    rt::DisplayObject* book = tl_.ctl("notebook");
    if (!book) return;
    // The text is filled in before the book is made visible, so an older page is not shown.
    // Without a text field the book still opens.
    if (rt::DisplayObject* t = book->child("notes_txt"))
        if (rt::TextField* tf = t->asText()) tf->text = text();
    book->visible = true;
}

void Notebook::close() {
    if (rt::DisplayObject* book = tl_.ctl("notebook")) book->visible = false;
}

}  // namespace puzzles
