#include "runtime/pointer_input.h"

namespace rt {

namespace {

// Hit testing passes each object's stage transform down the tree: nothing is allocated per object.
bool shapeHit(const DisplayObject& o, const Transform& t, Point p) {
    if (!o.visible) return false;
    if (auto* tf = const_cast<DisplayObject&>(o).asText()) {
        if (t.apply(Rect{0, 0, tf->width, tf->height}).contains(p)) return true;
    } else if (o.look && t.apply(o.look->rect).contains(p)) {
        return true;
    }
    for (const auto& c : o.children())
        if (shapeHit(*c, t.then(c->x, c->y, c->scaleX, c->scaleY), p)) return true;
    return false;
}

bool ownHit(DisplayObject& o, const Transform& t, Point p) {
    if (auto* tf = o.asText()) return t.apply(Rect{0, 0, tf->width, tf->height}).contains(p);
    return o.look && t.apply(o.look->rect).contains(p);
}

}  // namespace

// The children of each object are tried from the top one down, each subtree wholly before the next,
// and an object whose children all let the point pass takes it itself if it is hit. The levels on the
// way down are kept in a list rather than on the call stack: a deep tree then costs a few words per
// level, not a call frame.
DisplayObject* PointerInput::hitTest(Point p) {
    hitLevels_.clear();
    hitLevels_.push_back({&stage_, stage_.stageTransform(), stage_.children().size()});
    while (true) {
        HitLevel& level = hitLevels_.back();
        if (level.untried == 0) {
            DisplayObject* o = level.object;
            const Transform t = level.transform;
            hitLevels_.pop_back();
            if (hitLevels_.empty()) return o;  // the stage, when nothing else takes the press
            if (o->mouseEnabled && ownHit(*o, t, p)) return o;
            continue;
        }
        DisplayObject& c = *level.object->children()[--level.untried];
        if (!c.visible) continue;
        const Transform t = level.transform.then(c.x, c.y, c.scaleX, c.scaleY);
        if (c.mask && !t.apply(*c.mask).contains(p)) continue;
        if (!c.mouseChildren) {
            if (c.mouseEnabled && shapeHit(c, t, p)) return &c;
            continue;
        }
        hitLevels_.push_back({&c, t, c.children().size()});
    }
}

bool PointerInput::handCursorAt(Point p) {
    for (DisplayObject* o = hitTest(p); o; o = o->parent())
        if (o->buttonMode) return true;
    return false;
}

void PointerInput::dispatchPointer(EventType type, DisplayObject* target, Point p) {
    // The path is fixed before any handler runs: target, its ancestors, the stage.
    std::vector<std::shared_ptr<DisplayObject>> path;
    path.swap(pathBuf_);
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->shared_from_this());
    for (const auto& o : path) {
        if (!o->alive()) continue;
        Event e{type, target, o.get(), p};
        o->dispatch(e);
    }
    path.clear();
    pathBuf_.swap(path);
}

void PointerInput::pointerDown(Point p) {
    pointerMove(p);
    DisplayObject* t = hitTest(p);
    downTarget_ = t->shared_from_this();
    dispatchPointer(EventType::PointerDown, t, p);
}

void PointerInput::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        if (!d->alive()) {
            drag_.reset();
        } else {
            Point local = d->parent() ? d->parent()->stageToLocal(p) : p;
            d->x = local.x;
            d->y = local.y;
        }
    }
    if (stage_.hasAny(EventType::PointerMove)) {
        Event e{EventType::PointerMove, &stage_, &stage_, p};
        stage_.dispatch(e);
    }
}

void PointerInput::pointerUp(Point p) {
    pointerMove(p);
    DisplayObject* t = hitTest(p);
    auto keep = t->shared_from_this();
    dispatchPointer(EventType::PointerUp, t, p);
    auto down = downTarget_.lock();
    downTarget_.reset();
    if (down && down.get() == t && t->alive()) dispatchPointer(EventType::Click, t, p);
}

void PointerInput::startDrag(const std::shared_ptr<DisplayObject>& obj) {
    drag_ = obj;
    pointerMove(pointer_);
}

void PointerInput::dropDeadDrag() {
    if (auto d = drag_.lock(); d && !d->alive()) drag_.reset();
}

}  // namespace rt
