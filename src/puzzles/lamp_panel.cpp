// The lamp panel, frame by frame:
//   1 (closed): solved: to the opened frame; otherwise cc zooms in;
//   2 (zoomed): the panel's back button returns to 1; solved: to the opened frame; otherwise the
//               lamps dark, the buttons up and numbered 1 to 9;
//   3:          the opening (400 ms after the solving tap, which keeps the input locked until then)
//               takes the input lock and brings the container's close button back;
//   25, 26:     the input is freed; the opened frame holds the pick-up.
// Lit lamps last only while the zoomed view stays open.
#include "puzzles/lamp_panel.h"

#include <memory>
#include <string>

namespace puzzles {

namespace {
rt::Clip* lampOf(rt::Clip& panel, const std::string& button) {
    for (const auto& w : LampPanel::kWiring)
        if (button == w.button) return parts::childClip(panel, w.lamp);
    return nullptr;
}
bool allLit(rt::Clip& panel) {
    for (const auto& w : LampPanel::kWiring) {
        rt::DisplayObject* o = panel.child(w.lamp);
        rt::Clip* lamp = o ? o->asClip() : nullptr;
        if (!lamp || lamp->currentFrame() != 2) return false;
    }
    return true;
}
}  // namespace

void LampPanel::registerScripts() {
    rt_.classes().addScript(kClass, 1, [](rt::Clip& panel) { parts::closedLook(panel, kSolved, kOpened); });
    rt_.classes().addScript(kClass, 2, [this](rt::Clip& panel) { zoomed(panel); });
    rt_.classes().addScript(kClass, kLock, [this](rt::Clip& panel) {
        nav_.DisabledFunc();
        parts::showContainerBack(panel, true);
    });
    rt_.classes().addScript(kClass, kRelease, [this](rt::Clip&) { nav_.EnabledFunc(); });
    rt_.classes().addScript(kClass, kOpened, [this](rt::Clip& panel) {
        panel.stop();
        closeups_.armPickups(panel, kPickups);
    });
}

void LampPanel::zoomed(rt::Clip& panel) {
    if (!parts::zoomedLook(panel, kSolved, kOpened)) return;
    for (const auto& w : kWiring)
        if (rt::Clip* lamp = parts::childClip(panel, w.lamp)) lamp->gotoAndStop(1);
    for (int n = 1; n <= kButtons; ++n) {
        rt::Clip* button = parts::childClip(panel, "d" + std::to_string(n));
        if (!button) continue;
        button->gotoAndStop(1);
        button->fields["num"] = n;
        parts::asButton(*button);
        std::weak_ptr<rt::DisplayObject> weak = button->shared_from_this();
        parts::onTap(*button, panel, "buttonFun", [this, weak](rt::Clip& p) {
            auto o = weak.lock();
            if (rt::Clip* b = o ? o->asClip() : nullptr) press(p, *b);
        });
    }
}

void LampPanel::press(rt::Clip& panel, rt::Clip& button) {
    button.filters = {parts::yellowGlow()};
    nav_.DisabledFunc();
    if (!parts::allSet(kNeeds)) nav_.answer().say("Nothing lights yet: the order is not known.");
    if (parts::allSet(kNeeds) && button.currentFrame() == 1)
        if (rt::Clip* lamp = lampOf(panel, button.name)) {
            lamp->gotoAndStop(2);
            button.gotoAndStop(2);
        }
    // The solving tap keeps the input locked into the opening, which frees it at its end: freed in
    // between, the back button would work and the panel jump to its opened frame while the opening
    // was still to play over it. Neither timer is the panel's, so the input is freed whatever
    // becomes of the panel.
    const bool solving = allLit(panel);
    std::weak_ptr<rt::DisplayObject> weakButton = button.shared_from_this();
    rt_.timers().setTimeout(300, [this, weakButton, solving] {
        if (!solving) nav_.EnabledFunc();
        if (auto b = weakButton.lock()) b->filters.clear();
    });
    if (!solving) return;
    parts::setFlag(kSolved);
    std::weak_ptr<rt::DisplayObject> weak = panel.shared_from_this();
    rt_.timers().setTimeout(400, [this, weak] {
        auto o = weak.lock();
        rt::Clip* p = o ? o->asClip() : nullptr;
        if (p && p->alive()) p->gotoAndPlay(kLock);
        else nav_.EnabledFunc();  // no panel left to open: nothing else would free the input
    });
}

}  // namespace puzzles
