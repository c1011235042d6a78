#pragma once
// Pointer input in stage coordinates: hit testing, down / up / click dispatched along the target's
// path to the stage, dragging (the object's origin follows the pointer) and the cursor.
#include <memory>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/geometry.h"

namespace rt {

class PointerInput {
public:
    explicit PointerInput(DisplayObject& stage) : stage_(stage) {}

    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }
    // The object a press at `p` would reach (the stage when nothing else).
    DisplayObject* hitTest(Point p);
    // Shows the hand cursor over `p`?
    bool handCursorAt(Point p);

    void startDrag(const std::shared_ptr<DisplayObject>& obj);
    void stopDrag() { drag_.reset(); }
    DisplayObject* dragging() const { return drag_.lock().get(); }
    // Stops dragging an object that has died.
    void dropDeadDrag();

    void hideCursor() { cursorVisible_ = false; }
    void showCursor() { cursorVisible_ = true; }
    bool cursorVisible() const { return cursorVisible_; }

private:
    void dispatchPointer(EventType type, DisplayObject* target, Point p);

    DisplayObject& stage_;
    // One level of a hit test on its way down: the object, its stage transform, and how many of its
    // children are still to try (from the top one down).
    struct HitLevel {
        DisplayObject* object;
        Transform transform;
        size_t untried;
    };
    std::vector<HitLevel> hitLevels_;  // kept between hit tests, so a test allocates nothing once grown
    std::vector<std::shared_ptr<DisplayObject>> pathBuf_;  // likewise for a dispatch's path
    Point pointer_;
    std::weak_ptr<DisplayObject> downTarget_;
    std::weak_ptr<DisplayObject> drag_;
    bool cursorVisible_ = true;
};

}  // namespace rt
