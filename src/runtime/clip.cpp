/*
 * Moves a clip along its timeline. Gotos and playing both end in changeFrame, which updates the
 * children and the look, starts sounds, runs the frame's scripts and then lets new children enter.
 * construct only builds the frame 1 children; they wait in constructed_ until enterFirstFrame or
 * the first changeFrame takes them over. Scripts can jump or destroy the clip while they run, so
 * both methods hold a shared pointer to it and check alive() afterwards.
 */
#include "runtime/clip.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

Clip::Clip(Runtime* rt, const ClipDef* def) : DisplayObject(rt), def_(def) {
    clip_ = this;
    if (def->mouseEnabled) mouseEnabled = *def->mouseEnabled;
    if (def->mouseChildren) mouseChildren = *def->mouseChildren;
    if (def->buttonMode) buttonMode = *def->buttonMode;
    frameWorkChanged();
}

std::string Clip::currentLabel() const {
    // Each match overwrites the one before, so the labels must be stored in frame order for the
    // latest to win.
    std::string label;
    for (const auto& [f, l] : def_->labels)
        if (f <= frame_) label = l;
    return label;
}

void Clip::construct() {
    frame_ = 1;
    applyLook();
    constructed_ = reconcile(0, 1);
    constructed();
}

// Most frame changes keep the look they had: it is copied only when it differs.
void Clip::applyLook() {
    if (const Look* l = def_->lookAt(frame_)) {
        if (!look || !(*look == *l)) look = *l;
    } else if (def_->width > 0 || def_->height > 0) {
        Look plain{Rect{0, 0, def_->width, def_->height}};
        if (!look || !(*look == plain)) look = std::move(plain);
    } else {
        look.reset();
    }
}

// A child present on both frames stays the same object and keeps its state. For one spanning
// frames 1 to 3, going 2 to 3 keeps it, 3 to 5 destroys it and 5 to 1 makes a new one. A `from` of
// 0 means nothing exists yet.
std::vector<std::shared_ptr<DisplayObject>> Clip::reconcile(int from, int to) {
    std::vector<std::shared_ptr<DisplayObject>> created;
    const auto& kids = def_->children;
    for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
        const ChildDef& cd = kids[i];
        bool was = from >= 1 && cd.spans(from), now = cd.spans(to);
        if (was && !now) {
            for (const auto& c : children())
                if (c->timelineParent == this && c->timelineIndex == i) {
                    // The copy keeps the child alive through destroy(), and the break avoids
                    // iterating a list that may have changed.
                    auto keep = c;
                    keep->destroy();
                    break;
                }
        } else if (!was && now) {
            std::shared_ptr<DisplayObject> obj;
            auto swap = cd.kind == ChildDef::Kind::Clip ? childClasses.find(cd.name) : childClasses.end();
            if (swap != childClasses.end()) {
                ChildDef instance = cd;
                instance.className = swap->second;
                obj = runtime_->classes().createChild(instance);
            } else {
                obj = runtime_->classes().createChild(cd);
            }
            // A child that could not be made is skipped, and not tried again until its span is
            // entered anew.
            if (!obj) continue;
            obj->timelineParent = this;
            obj->timelineIndex = i;
            addChildAt(obj, depthFor(i));
            created.push_back(obj);
        }
    }
    return created;
}

// Declared depth: just above the nearest sibling declared before it on this timeline; failing that, just
// below the nearest declared after it; failing that, below the children added by scripts.
int Clip::depthFor(int index) const {
    int before = -1, beforeIndex = -1, after = -1, afterIndex = 0, firstScripted = -1;
    for (int k = 0; k < numChildren(); ++k) {
        const auto& c = children()[k];
        if (c->timelineParent != this) {
            if (firstScripted < 0) firstScripted = k;
        } else if (c->timelineIndex < index && c->timelineIndex > beforeIndex) {
            before = k;
            beforeIndex = c->timelineIndex;
        } else if (c->timelineIndex > index && (after < 0 || c->timelineIndex < afterIndex)) {
            after = k;
            afterIndex = c->timelineIndex;
        }
    }
    // With siblings 0 and 3 at depths 0 and 1, index 2 finds before = 0 and returns 1, which puts
    // it between them.
    if (before >= 0) return before + 1;
    if (after >= 0) return after;
    return firstScripted >= 0 ? firstScripted : numChildren();
}

void Clip::enterNew(const std::vector<std::shared_ptr<DisplayObject>>& created) {
    for (const auto& obj : created) {
        Clip* c = obj->asClip();
        // An earlier script may have destroyed, moved or already entered this child, so it must
        // not enter twice.
        if (!c || !c->alive() || c->parent() != this || c->entered_ || c->frame_ != 1) continue;
        c->enterFirstFrame();
    }
}

void Clip::enterFirstFrame() {
    if (entered_ || !alive()) return;
    if (!runtime_->classes().enterGoto()) return;
    // Set before the scripts run, so that a script's goto to frame 1 does not enter the frame
    // again.
    entered_ = true;
    auto self = shared_from_this();
    auto created = std::move(constructed_);
    constructed_.clear();
    if (!def_->sounds.empty()) runtime_->sounds().clipEntered(*this, 0, 1, false);
    runtime_->classes().runScripts(*this, 1);
    if (alive()) enterNew(created);
    runtime_->classes().leaveGoto();
}

void Clip::changeFrame(int frame, bool played) {
    // A refused goto leaves the frame as it was, though the caller has already changed the playing
    // state.
    if (!runtime_->classes().enterGoto()) return;
    auto self = shared_from_this();
    int old = frame_;
    const int soundFrom = entered_ ? old : 0;  // a clip never entered comes from no frame
    frame_ = frame;
    // Tells runScripts to drop the remaining scripts of the frame just left.
    ++frameChanges_;
    entered_ = true;
    // Children made at construction that were never entered count as new on this frame too.
    auto created = std::move(constructed_);
    constructed_.clear();
    auto fresh = reconcile(old, frame);
    created.insert(created.end(), fresh.begin(), fresh.end());
    applyLook();
    // The frame's sounds start as it is entered, before its script can move the clip on.
    if (!def_->sounds.empty()) runtime_->sounds().clipEntered(*this, soundFrom, frame, played);
    runtime_->classes().runScripts(*this, frame);
    if (alive()) enterNew(created);
    runtime_->classes().leaveGoto();
}

bool Clip::validFrame(int frame) const {
    if (frame >= 1 && frame <= def_->frames) return true;
    log(LogLevel::Error, "clip '" + def_->className + "' (" + name + "): no frame " + std::to_string(frame));
    return false;
}

int Clip::resolve(const std::string& label) const {
    int f = def_->frameOf(label);
    if (f == 0) log(LogLevel::Error, "clip '" + def_->className + "' (" + name + "): no label '" + label + "'");
    return f;
}

void Clip::gotoAndStop(int frame) {
    if (!validFrame(frame)) return;
    setPlaying(false);
    if (frame != frame_ || !entered_) changeFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    if (!validFrame(frame)) return;
    // Set before the frame change so that a stop() in the new frame's script has the last word.
    setPlaying(true);
    // A clip that has not entered yet runs its entry even for frame 1, which it already shows.
    if (frame != frame_ || !entered_) changeFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
    if (int f = resolve(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
    if (int f = resolve(label)) gotoAndPlay(f);
}

void Clip::advance() {
    // Without the frame count check a one-frame clip would go from 1 to 1 on each advance and
    // rerun its scripts.
    if (!playing_ || def_->frames <= 1) return;
    changeFrame(frame_ >= def_->frames ? 1 : frame_ + 1, true);
}

}  // namespace rt
