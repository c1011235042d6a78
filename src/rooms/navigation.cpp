/*
 * Moves the player between views by jumping the root timeline to a label. One table maps the
 * current label and an arrow to a destination, and it serves both the press and the greying of
 * arrows that lead nowhere. The input lock that the puzzles use also lives here, as one switch on
 * the root. Entering a view sets which arrows show, attaches their handlers and records the frame
 * as the last one visited.
 */
#include "rooms/navigation.h"

#include <cstring>
#include <string>

#include "state/my_var.h"

namespace rooms {
namespace {
// Destination label of each arrow by current label; null: the arrow does nothing there.
struct Moves {
    const char* from;
    const char* right;
    const char* left;
    const char* up;
};
// The views form a line from main to f6 for left and right. Up has only two entries: f1 to f3 and
// f3 to f4.
constexpr Moves kMoves[] = {
    {"main", "f1", nullptr, nullptr}, {"f1", "f2", "main", "f3"}, {"f2", "f3", "f1", nullptr},
    {"f3", "f4", "f2", "f4"},         {"f4", "f5", "f3", nullptr}, {"f5", "f6", "f4", nullptr},
    {"f6", nullptr, "f5", nullptr},
};

// Any arrow that is neither "Right" nor "Left" is taken as up, so callers must leave the down
// arrow out. From "f1", "Up" gives "f3"; an unknown label gives null.
const char* destination(const std::string& label, const char* arrow) {
    for (const auto& m : kMoves)
        if (label == m.from) {
            if (!std::strcmp(arrow, "Right")) return m.right;
            if (!std::strcmp(arrow, "Left")) return m.left;
            return m.up;
        }
    return nullptr;
}

void show(rt::DisplayObject* o, bool on) {
    if (o) o->visible = on;
}

// How an arrow that leads nowhere from the view looks: greyed, with no hand cursor.
constexpr float kDeadAlpha = 0.35f;

// The arrows with the handler each one's press runs, by the handler's name.
struct Arrow {
    const char* name;
    const char* handler;
    void (Navigation::*fn)();
};
constexpr Arrow kArrows[] = {{"Right_btn", "Right_btnFun", &Navigation::Right_btnFun},
                             {"Left_btn", "Left_btnFun", &Navigation::Left_btnFun},
                             {"Up_btn", "Up_btnFun", &Navigation::Up_btnFun},
                             {"Down_btn", "Down_btnFun", &Navigation::Down_btnFun}};
}  // namespace

// The lock is a plain switch, not a count: a single EnabledFunc frees the input however many times
// DisabledFunc was called before it.
void Navigation::DisabledFunc() { tl_.root().mouseChildren = false; }
void Navigation::EnabledFunc() { tl_.root().mouseChildren = true; }
// Without a timeline present the input counts as free, and the root is not touched.
bool Navigation::inputLocked() const { return tl_.present() && !tl_.root().mouseChildren; }

void Navigation::Right_btnFun() { move("Right"); }
void Navigation::Left_btnFun() { move("Left"); }
void Navigation::Up_btnFun() { move("Up"); }

// The destination is fixed at the press, from the label shown then. The jump follows 10 ms later,
// with input locked in between so that a second press cannot start another move.
void Navigation::move(const char* arrow) {
    const char* dest = destination(tl_.root().currentLabel(), arrow);
    if (!dest) {
        answer_.say("That way leads nowhere.");
        return;
    }
    DisabledFunc();
    bool right = !std::strcmp(arrow, "Right");
    std::string to = dest;
    tl_.runtime().timers().setTimeout(10, [this, right, to] {
        // Input is freed before the jump: freeing it afterwards would undo a lock that the new
        // view takes as it is entered.
        EnabledFunc();
        // Only a move to the right plays the black transition; left and up change the view
        // directly.
        if (right)
            if (rt::Clip* t = tl_.clip("BlackTween")) {
                t->visible = true;  // seen while it plays; its last frame hides it again
                t->gotoAndPlay(2);
            }
        tl_.root().gotoAndStop(to);
    }, tl_.rootShared());
}

void Navigation::showArrows(bool right, bool left, bool up) {
    show(tl_.ctl("Right_btn"), right);
    show(tl_.ctl("Left_btn"), left);
    show(tl_.ctl("Up_btn"), up);
}

void Navigation::enterView(int frame) {
    // A close-up left open (a continued game) hides the arrows; its room clip does that.
    if (state::MyVar::TopCount == 0 || frame == 11) {
        // On frame 4 the right arrow stays hidden until key3_hit is set.
        show(tl_.ctl("Right_btn"), frame == 4 ? state::MyVar::key3_hit : true);
        show(tl_.ctl("Left_btn"), true);
    }
    // Up is shown through frame 6 even where it leads nowhere; markDeadArrows then greys it. Past
    // frame 6 it is hidden and gets no handler below.
    show(tl_.ctl("Up_btn"), frame <= 6);
    show(tl_.ctl("Down_btn"), false);
    for (const Arrow& a : kArrows) {
        if (a.fn == &Navigation::Down_btnFun || (a.fn == &Navigation::Up_btnFun && frame > 6)) continue;
        if (auto* b = tl_.ctl(a.name))
            b->on(rt::EventType::PointerDown, a.handler, [this, fn = a.fn](const rt::Event&) { (this->*fn)(); });
    }
    state::MyVar::lastFrame = frame;
    state::MyVar::so().set("lastFrame", frame);
    markDeadArrows();
}

// Only the look changes. A greyed arrow keeps its handler, so a press on it still gets the answer
// that the way leads nowhere.
void Navigation::markDeadArrows() {
    const std::string label = tl_.root().currentLabel();
    for (const Arrow& a : kArrows) {
        if (a.fn == &Navigation::Down_btnFun) continue;
        rt::DisplayObject* b = tl_.ctl(a.name);
        if (!b) continue;
        // Cuts the name at its underscore, so "Right_btn" becomes "Right", the form destination()
        // compares. Every name in kArrows therefore needs an underscore.
        const std::string arrow(a.name, std::strchr(a.name, '_'));
        const bool leads = destination(label, arrow.c_str()) != nullptr;
        b->alpha = leads ? 1.0f : kDeadAlpha;
        b->buttonMode = leads;
    }
}

void Navigation::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    rt.classes().addScript("BlackTween", 1, [](rt::Clip& c) { c.stop(); });
    // Frame 8 ends the transition that move() starts at frame 2, and hides the clip until the next
    // move to the right.
    rt.classes().addScript("BlackTween", 8, [](rt::Clip& c) {
        c.stop();
        c.visible = false;
    });
}

// Unlike enterView, this attaches all four handlers, the down arrow's included, whatever the
// frame.
void Navigation::armArrows() {
    if (auto* t = tl_.ctl("BlackTween")) t->visible = false;
    for (const Arrow& a : kArrows)
        if (auto* o = tl_.ctl(a.name)) {
            o->buttonMode = true;
            o->tabEnabled = false;
            o->on(rt::EventType::PointerDown, a.handler, [this, fn = a.fn](const rt::Event&) { (this->*fn)(); });
        }
    markDeadArrows();
}

// Handlers are removed by the event and name they were added under, so both must match those used
// in armArrows and enterView.
void Navigation::disarmArrows() {
    for (const Arrow& a : kArrows)
        if (auto* b = tl_.ctl(a.name)) b->off(rt::EventType::PointerDown, a.handler);
}

}  // namespace rooms
