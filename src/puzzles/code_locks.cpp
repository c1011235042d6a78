// The dial locks, frame by frame:
//   1 (closed): solved: straight to the opened frame; otherwise cc zooms in (the room container's
//               close button hides, the lock's own back button takes over);
//   2 (zoomed): the back button returns to frame 1; solved: to the opened frame; otherwise the dials
//               start at 1, and each tap steps one on (a dial stays on its last number) and tests
//               the code and the clue flags;
//   opening:    takes the input lock on `lock`, frees it on `release`;
//   opened:     the pick-ups not taken yet.
#include "puzzles/code_locks.h"

#include <memory>
#include <string>

namespace puzzles {

const std::vector<DialLock>& dialLocks() {
    // class, view, hotspot, code, needs, solved, removes, lock, release, opened, pick-ups
    static const std::vector<DialLock> table = {
        {"_098Symbol10_557", "f4", 7, {4, 8, 10}, {"hint1", "hint2", "hint3"}, "num379", {55}, 3, 8, 9,
         {{"candle", "candle_taken", 49}}},
        {"jh67Symbol2_430", "f2", 8, {10, 5, 7}, {"click29"}, "num946", {41, 5}, 3, 8, 9,
         {{"spary", "spary_taken", 34}}},
        {"jh67Symbol5_439", "f2", 5, {4, 6, 5}, {"remote_hit"}, "colordone", {}, 3, 7, 8,
         {{"chain", "chain_taken", 31}}},
        {"k87Symbol14_407", "f1", 10, {6, 5, 5}, {"click33"}, "num683", {40}, 3, 5, 6,
         {{"blue", "blue_taken", 24}, {"yellow", "yellow_taken", 25}}},
        {"k87Symbol8_392", "f1", 8, {8, 2, 5}, {"lighter_hit"}, "num714", {49}, 3, 5, 6,
         {{"remote", "remote_taken", 20}, {"powerband", "powerband_taken", 19}}},
    };
    return table;
}

namespace {
const char* const kDials[] = {"d1", "d2", "d3"};
}

void CodeLocks::registerScripts() {
    for (const DialLock& d : dialLocks()) registerLock(d);
}

void CodeLocks::registerLock(const DialLock& d) {
    const DialLock* dp = &d;
    rt_.classes().addScript(d.cls, 1, [dp](rt::Clip& lock) { parts::closedLook(lock, dp->solved, dp->opened); });
    rt_.classes().addScript(d.cls, 2, [this, dp](rt::Clip& lock) { zoomed(lock, *dp); });
    rt_.classes().addScript(d.cls, d.lock, [this](rt::Clip&) { nav_.DisabledFunc(); });
    rt_.classes().addScript(d.cls, d.release, [this](rt::Clip&) { nav_.EnabledFunc(); });
    rt_.classes().addScript(d.cls, d.opened, [this, dp](rt::Clip& lock) {
        lock.stop();
        closeups_.armPickups(lock, dp->pickups);
    });
}

void CodeLocks::zoomed(rt::Clip& lock, const DialLock& d) {
    if (!parts::zoomedLook(lock, d.solved, d.opened)) return;
    const DialLock* dp = &d;
    for (const char* name : kDials) {
        rt::Clip* dial = parts::childClip(lock, name);
        if (!dial) continue;
        dial->gotoAndStop(1);
        parts::asButton(*dial);
        std::weak_ptr<rt::DisplayObject> weak = dial->shared_from_this();
        parts::onTap(*dial, lock, "dialFun", [this, dp, weak](rt::Clip& l) {
            auto o = weak.lock();
            if (rt::Clip* dl = o ? o->asClip() : nullptr) step(l, *dp, *dl);
        });
    }
}

void CodeLocks::step(rt::Clip& lock, const DialLock& d, rt::Clip& dial) {
    if (dial.currentFrame() < dial.totalFrames()) dial.gotoAndStop(dial.currentFrame() + 1);
    // Whatever the dials show, a lock whose clue has not been seen does not open; the line says so
    // without telling whether the dials are right.
    if (!parts::allSet(d.needs)) nav_.answer().say("The dials turn, but this lock's numbers are not known yet.");
    for (int k = 0; k < 3; ++k) {
        rt::DisplayObject* o = lock.child(kDials[k]);
        rt::Clip* c = o ? o->asClip() : nullptr;
        if (!c || c->currentFrame() != d.code[k]) return;
    }
    if (!parts::allSet(d.needs)) return;
    nav_.DisabledFunc();
    parts::setFlag(d.solved);
    for (int id : d.removes) bar_.Splicefun(id);
    for (const char* name : kDials)
        if (rt::DisplayObject* o = lock.child(name)) parts::disarm(*o, "dialFun");
    std::weak_ptr<rt::DisplayObject> weak = lock.shared_from_this();
    rt_.timers().setTimeout(300, [weak] {
        auto o = weak.lock();
        rt::Clip* l = o ? o->asClip() : nullptr;
        if (!l || !l->alive()) return;
        parts::showContainerBack(*l, true);
        l->gotoAndPlay(3);
    }, lock.shared_from_this());
}

}  // namespace puzzles
