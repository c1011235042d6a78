/*
 * Gives the close-up puzzles a common two-step flow: closedLook hooks the cover on frame 1, its
 * tap runs zoomIn by default, and zoomedLook hooks the way back from frame 2. The container's
 * close button is hidden going in and shown coming back, so code that leaves frame 2 another way
 * must show it itself. Solved flags are looked up by name in state::MyVar whenever a look is set
 * up.
 */
#include "puzzles/closeup_parts.h"

#include <memory>

#include "runtime/log.h"
#include "state/my_var.h"

namespace puzzles::parts {

void asButton(rt::DisplayObject& o) {
    o.tabEnabled = false;
    o.buttonMode = true;
}

void disarm(rt::DisplayObject& o, const std::string& key) {
    o.buttonMode = false;
    o.off(rt::EventType::Click, key);
}

void onTap(rt::DisplayObject& target, rt::Clip& owner, const std::string& key, std::function<void(rt::Clip&)> fn) {
    auto self = std::static_pointer_cast<rt::Clip>(owner.shared_from_this());
    // The closure keeps only a weak pointer, so a listener stored on a child of the owner does not
    // own that owner in a cycle.
    std::weak_ptr<rt::Clip> weak = self;
    target.on(
        rt::EventType::Click, key,
        [weak, fn = std::move(fn)](const rt::Event&) {
            // A clip still held elsewhere can lock yet no longer be alive, so both are tested.
            if (auto c = weak.lock(); c && c->alive()) fn(*c);
        },
        self);
}

rt::Clip* childClip(rt::Clip& c, const std::string& name) {
    rt::DisplayObject* o = c.child(name);
    rt::Clip* clip = o ? o->asClip() : nullptr;
    if (!clip)
        rt::log(rt::LogLevel::Warn, "'" + c.className() + "': no clip '" + name + "' on frame " +
                                        std::to_string(c.currentFrame()) + "; skipped");
    return clip;
}

rt::DisplayObject* containerBack(rt::Clip& c) {
    rt::DisplayObject* spot = c.parent();
    rt::DisplayObject* room = spot ? spot->parent() : nullptr;
    rt::DisplayObject* box = room ? room->parent() : nullptr;
    return box ? box->child("Down_btn") : nullptr;
}

void showContainerBack(rt::Clip& c, bool shown) {
    if (rt::DisplayObject* back = containerBack(c)) back->visible = shown;
}

void zoomIn(rt::Clip& c) {
    showContainerBack(c, false);
    c.gotoAndStop(2);
}

void closedLook(rt::Clip& c, const char* solved, int opened, void (*open)(rt::Clip&)) {
    c.stop();
    // With opened 9, a solved lock jumps from frame 1 to 9 and its cover is never hooked.
    if (state::MyVar::isSet(solved)) {
        c.gotoAndStop(opened);
        return;
    }
    rt::DisplayObject* cc = c.child("cc");
    if (!cc) return;
    asButton(*cc);
    onTap(*cc, c, "ccFun", open);
}

bool zoomedLook(rt::Clip& c, const char* solved, int opened) {
    if (rt::DisplayObject* back = c.child("Down_btn")) {
        asButton(*back);
        onTap(*back, c, "dfun", [](rt::Clip& z) {
            showContainerBack(z, true);
            z.gotoAndStop(1);
        });
    }
    c.stop();
    if (!state::MyVar::isSet(solved)) return true;
    c.gotoAndStop(opened);
    // False means the clip has already been sent to `opened`, so the caller must not set up frame
    // 2.
    return false;
}

void setFlag(const char* name) {
    // An unknown name changes nothing and is only logged; the caller is not told.
    if (bool* f = state::MyVar::flag(name)) *f = true;
    else rt::log(rt::LogLevel::Error, std::string("puzzles: no flag '") + name + "'");
}

bool allSet(const std::vector<const char*>& flags) {
    // An empty list counts as all set.
    for (const char* f : flags)
        if (!state::MyVar::isSet(f)) return false;
    return true;
}

rt::GlowFilter yellowGlow() { return rt::GlowFilter{rt::Color{255, 255, 0, 255}, 4, 3}; }

}  // namespace puzzles::parts
