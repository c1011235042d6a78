#include "runtime/display_object.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace rt {

DisplayObject::~DisplayObject() {
    // A child held elsewhere outlives this object: it no longer has a parent to tell of its changes.
    for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObject::addChild(const std::shared_ptr<DisplayObject>& child) { addChildAt(child, numChildren()); }

void DisplayObject::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child || child.get() == this) return;
    if (child->parent_) child->parent_->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    addFrameWork(child->frameWork_);
    // A clip made by a script enters its frame 1 as it is added (its script runs now), once: one that
    // has entered or left frame 1 already is only moved. Timeline children are the exception: their
    // parent's timeline adds them and enters them after the parent's own frame script.
    if (Clip* c = child->asClip(); c && !c->timelineParent && !c->entered()) c->enterFirstFrame();
}

void DisplayObject::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    addFrameWork(-int64_t{(*it)->frameWork_});
    (*it)->parent_ = nullptr;
    children_.erase(it);  // may free the child; nothing touches it afterwards
}

int DisplayObject::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObject::setChildIndex(DisplayObject* child, int index) {
    int cur = childIndex(child);
    if (cur < 0) return;
    auto keep = children_[cur];
    children_.erase(children_.begin() + cur);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

void DisplayObject::addFrameWork(int64_t delta) {
    if (delta == 0) return;
    for (DisplayObject* o = this; o; o = o->parent_) o->frameWork_ = static_cast<uint32_t>(o->frameWork_ + delta);
}

void DisplayObject::frameWorkChanged() {
    const uint8_t own = (clip_ && clip_->isPlaying() && clip_->totalFrames() > 1 ? 1 : 0) +
                        (hasAny(EventType::EnterFrame) ? 1 : 0);
    addFrameWork(int64_t{own} - ownFrameWork_);
    ownFrameWork_ = own;
}

DisplayObject* DisplayObject::child(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::childShared(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
    for (auto* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void DisplayObject::noteListenerOn(DisplayObject& host) {
    // Hosts that are gone are dropped on the way, so the list stays as short as the live hosts.
    std::erase_if(listenedOn_, [](const auto& w) { return w.expired(); });
    for (const auto& w : listenedOn_)
        if (w.lock().get() == &host) return;
    listenedOn_.push_back(host.weak_from_this());
}

void DisplayObject::markDead(std::vector<DisplayObject*>& dead) {
    alive_ = false;
    // A dead object is never dispatched to again: drop its own listeners now, so the rest of a dispatch
    // in progress skips them and a handler holding the object does not keep it alive.
    clearListeners();
    dead.push_back(this);
    for (auto& c : children_) c->markDead(dead);
}

void DisplayObject::destroy() {
    if (!alive_) return;
    auto self = shared_from_this();  // keep alive until the end of this call
    if (parent_) parent_->removeChild(this);
    std::vector<DisplayObject*> dead;
    markDead(dead);
    // One pass over the runtime's timers, tweens and listeners for the whole subtree.
    if (runtime_) runtime_->objectsDestroyed(dead);
}

// From the top of the tree down, as drawing composes it (the same rounding), without a list.
Transform DisplayObject::stageTransform() const {
    return (parent_ ? parent_->stageTransform() : Transform{}).then(x, y, scaleX, scaleY);
}

Rect DisplayObject::boundsIn(const Transform& t) const {
    Rect r;
    if (look) r = t.apply(look->rect);
    if (Rect c = contentRect(); !c.empty()) r = r.united(t.apply(c));
    if (auto* tf = const_cast<DisplayObject*>(this)->asText()) r = r.united(t.apply(Rect{0, 0, tf->width, tf->height}));
    for (const auto& c : children_) r = r.united(c->boundsIn(t.then(c->x, c->y, c->scaleX, c->scaleY)));
    return r;
}

Rect DisplayObject::stageBounds() const { return boundsIn(stageTransform()); }

Rect DisplayObject::ownStageRect() const {
    Transform t = stageTransform();
    if (auto* tf = const_cast<DisplayObject*>(this)->asText()) return t.apply(Rect{0, 0, tf->width, tf->height});
    if (look) return t.apply(look->rect);
    return t.apply(contentRect());
}

bool DisplayObject::visibleOnStage() const {
    const DisplayObject* o = this;
    for (; o; o = o->parent_) {
        if (!o->visible) return false;
        if (runtime_ && o == &runtime_->stage()) return true;
    }
    return false;
}

bool DisplayObject::onStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (runtime_ && o == &runtime_->stage()) return true;
    return false;
}

int DisplayObject::intField(const std::string& key, int fallback) const {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return static_cast<int>(toNumber(it->second, fallback));
}

bool DisplayObject::boolField(const std::string& key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    return toNumber(it->second) != 0;
}

}  // namespace rt
