// The wheel box and its mount. The turns count only within one showing of the open box.
#include "puzzles/wheel_box.h"

#include <memory>

#include "state/my_var.h"

namespace puzzles {

// Ties the two clips together by frame. A tap plays the mount from frame 3 to 19, where it hands
// over to its parent box; the box then either stays at its open lid or plays from frame 3 to 92.
void WheelBox::registerScripts() {
    // The first tap on the lid opens it for good: the box does not zoom in.
    rt_.classes().addScript(kBox, 1, [](rt::Clip& box) {
        parts::closedLook(box, kLidOpen, kOpenLid, [](rt::Clip& b) {
            parts::setFlag(kLidOpen);
            b.gotoAndStop(kOpenLid);
        });
    });
    rt_.classes().addScript(kBox, kOpenLid, [this](rt::Clip& box) { openLid(box); });
    rt_.classes().addScript(kBox, kRelease, [this](rt::Clip&) { nav_.EnabledFunc(); });
    rt_.classes().addScript(kBox, kOpened, [this](rt::Clip& box) {
        box.stop();
        closeups_.armPickups(box, kPickups);
    });

    rt_.classes().addScript(kMount, kEmpty, [](rt::Clip& mount) { mount.stop(); });
    rt_.classes().addScript(kMount, kWheel, [this](rt::Clip& mount) {
        mount.stop();
        nav_.EnabledFunc();
    });
    // Input is locked while the wheel turns, so a tap in mid-turn cannot add to the count.
    rt_.classes().addScript(kMount, kTurnLock, [this](rt::Clip&) { nav_.DisabledFunc(); });
    rt_.classes().addScript(kMount, kTurnRelease, [this](rt::Clip&) { nav_.EnabledFunc(); });
    rt_.classes().addScript(kMount, kTurned, [this](rt::Clip& mount) {
        mount.stop();
        rt::DisplayObject* box = mount.parent();
        if (rt::Clip* b = box ? box->asClip() : nullptr) dnFun(*b);
    });
}

// Runs as the script of the open lid's frame, so each time the box gets there the turns start
// again from 0. A solved box skips the mount and goes straight to its opened frame.
void WheelBox::openLid(rt::Clip& box) {
    box.fields["turns"] = 0;
    box.stop();
    if (state::MyVar::isSet(kSolved)) {
        box.gotoAndStop(kOpened);
        return;
    }
    rt::Clip* mount = parts::childClip(box, "mm");
    if (!mount) return;
    if (state::MyVar::isSet(kMounted)) mount->gotoAndStop(kWheel);
    parts::asButton(*mount);
    std::weak_ptr<rt::DisplayObject> weak = mount->shared_from_this();
    // The handler holds the mount weakly: if it is gone by the time of a tap, nothing is turned.
    parts::onTap(*mount, box, "mmFun", [this, weak](rt::Clip& b) {
        auto o = weak.lock();
        if (rt::Clip* m = o ? o->asClip() : nullptr) turn(b, *m);
    });
}

void WheelBox::turn(rt::Clip& box, rt::Clip& mount) {
    if (!state::MyVar::isSet(kMounted)) {
        nav_.answer().say("The mount is empty: it takes a wheel.");
        return;
    }
    if (!state::MyVar::isSet(kNeeds)) nav_.answer().say("The wheel turns, but nothing opens: how to turn it is not known yet.");
    // Turns are counted even before kNeeds is set. After three such turns, setting kNeeds within
    // the same showing lets the fourth tap solve the box, because the test below is "at least"
    // three.
    const int turns = box.intField("turns") + 1;
    box.fields["turns"] = turns;
    mount.gotoAndPlay(kTurnLock);
    // The box is marked solved at the tap, before any animation ends, while the opening itself
    // waits for dnFun. A box shown again after this point therefore comes up opened.
    if (turns >= kTurns && state::MyVar::isSet(kNeeds)) {
        bar_.Splicefun(kUsedUp);
        parts::setFlag(kSolved);
    }
}

// Called at the end of each turn, with the same two conditions as the solving tap. The first and
// second turns leave here and the box stays as it is.
void WheelBox::dnFun(rt::Clip& box) {
    if (box.intField("turns") < kTurns || !state::MyVar::isSet(kNeeds)) return;
    // The mount freed the input one frame earlier, so it is locked again for the opening; the
    // box's kRelease frame frees it.
    nav_.DisabledFunc();
    box.gotoAndPlay(kOpenLid + 1);
}

}  // namespace puzzles
