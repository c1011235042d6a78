#pragma once
// Display objects: the tree the game is drawn from and that pointer input is hit-tested against.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/geometry.h"
#include "runtime/value.h"

namespace rt {

class Runtime;
class Clip;
class TextField;
class Bitmap;
class SpriteBatch;
struct TweenState;

// What an object draws for itself: a rectangle in its own coordinates with fill, outline, a picture
// over them and a caption.
struct Look {
    Rect rect{0, 0, 0, 0};
    std::optional<Color> fill;
    std::optional<Color> outline;
    // The picture's key ("study/desk"): the file svg/KEY.svg beside the art's folder, drawn to fill
    // the rectangle. Empty: none.
    std::string picture;
    // A look with a picture shows its caption only with the labels layer on, unless it keeps it (a
    // button's word, a dial's digits).
    bool keepCaption = false;
    std::string caption;
    Color captionColor{255, 255, 255, 255};
    int captionSize = 14;
    bool operator==(const Look&) const = default;
};

struct GlowFilter {
    Color color{255, 255, 0, 255};
    float blur = 8;
    float strength = 2;
};

class DisplayObject : public EventTarget, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Runtime* rt) : runtime_(rt) {}
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

private:
    // What the runtime's walks over the tree and its tween steps read of every object each frame,
    // together at the front (after the listener counts), so a walk reads one or two cache lines of
    // an object rather than one for each of these.
    std::vector<std::shared_ptr<DisplayObject>> children_;
    DisplayObject* parent_ = nullptr;
    bool alive_ = true;
    // What a frame's walks look for in this subtree (itself included): clips playing through more
    // than one frame, and objects listening for EnterFrame. A walk skips a subtree with none, so a
    // frame costs nothing for the still parts of the tree. `ownFrameWork_` is this object's share.
    uint8_t ownFrameWork_ = 0;
    uint32_t frameWork_ = 0;
    void addFrameWork(int64_t delta);  // to this object and every ancestor

protected:
    Clip* clip_ = nullptr;  // this object as a clip, set by the clip itself
    // Recounts this object's share of the frame's work after its playing or EnterFrame listening changed.
    void frameWorkChanged();
    void listenersChanged(EventType type) override {
        if (type == EventType::EnterFrame) frameWorkChanged();
    }

public:
    // Set once a timer, tween or listener elsewhere depends on this object, so destroying objects
    // that own nothing costs no scan of the runtime's lists.
    bool ownsSomething = false;
    // The runtime's tweens running on this object, linked through them (the runtime keeps the list).
    TweenState* tweens = nullptr;
    float x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    std::string name;
    bool visible = true;
    bool mouseEnabled = true;   // can be the target of pointer events
    bool mouseChildren = true;  // false: this object is the target for everything below it
    bool buttonMode = false;    // shows the hand cursor
    bool tabEnabled = true;     // takes keyboard focus
    std::vector<GlowFilter> filters;
    std::optional<Look> look;
    // In own coordinates: nothing of this object or below it is drawn or takes pointer input outside
    // it (a scrolling strip shows one page). Bounds are not cut by it.
    std::optional<Rect> mask;
    std::map<std::string, Value> fields;  // values scripts attach to an object (num, ind, id, ...)

    Runtime* runtime() const { return runtime_; }
    bool alive() const { return alive_; }
    DisplayObject* parent() const { return parent_; }
    Clip* asClip() { return clip_; }
    const Clip* asClipConst() const { return clip_; }
    // Whether a frame's walks have anything to find in this subtree.
    bool hasFrameWork() const { return frameWork_ > 0; }
    virtual TextField* asText() { return nullptr; }
    virtual const Bitmap* asBitmap() const { return nullptr; }
    virtual const SpriteBatch* asBatch() const { return nullptr; }
    // What a subclass draws besides its look (an image), in own coordinates; it counts for bounds.
    virtual Rect contentRect() const { return {}; }
    // Changes whenever that drawing changes (see Runtime::stageSignature).
    virtual uint64_t contentSignature() const { return 0; }

    // Children, bottom first.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Adding a clip that has not entered its first frame yet enters it (see addChildAt).
    void addChild(const std::shared_ptr<DisplayObject>& child);
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    // Detaches without destroying (the object keeps its timers and listeners).
    void removeChild(DisplayObject* child);
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    // First child of that name, or null.
    DisplayObject* child(const std::string& childName) const;
    std::shared_ptr<DisplayObject> childShared(const std::string& childName) const;
    bool isAncestorOf(const DisplayObject* other) const;

    // Detaches this object and everything below it, marks them dead and cancels what they own
    // (timers, tweens, listeners they put elsewhere). Memory goes with the last reference.
    void destroy();

    // Geometry. Bounds are the own look plus the children, in stage coordinates.
    Transform stageTransform() const;
    Rect stageBounds() const;
    Rect ownStageRect() const;
    Point localToStage(Point p) const { return stageTransform().apply(p); }
    Point stageToLocal(Point p) const { return stageTransform().invert(p); }
    bool touches(const DisplayObject& other) const { return stageBounds().intersects(other.stageBounds()); }
    // Visible here and through every ancestor up to the stage.
    bool visibleOnStage() const;
    bool onStage() const;

    // The display objects this one has put listeners on as their owner (once each), so that destroying
    // it can cancel them there and free their keys without a walk over the whole tree.
    void noteListenerOn(DisplayObject& host);
    const std::vector<std::weak_ptr<DisplayObject>>& listenedOn() const { return listenedOn_; }

    // Timeline bookkeeping (the clip whose timeline created this object, and the declared depth).
    Clip* timelineParent = nullptr;
    int timelineIndex = -1;

    // Field helpers.
    int intField(const std::string& key, int fallback = 0) const;
    bool boolField(const std::string& key) const;

protected:
    Runtime* runtime_;

private:
    void markDead(std::vector<DisplayObject*>& dead);
    Rect boundsIn(const Transform& t) const;
    std::vector<std::weak_ptr<DisplayObject>> listenedOn_;
};

// A text field: draws its text; takes no pointer input unless the art says so.
class TextField : public DisplayObject {
public:
    explicit TextField(Runtime* rt) : DisplayObject(rt) { mouseEnabled = false; }
    TextField* asText() override { return this; }
    std::string text;
    float width = 100, height = 20;
    int size = 16;
    Color color{255, 255, 255, 255};
    std::string align = "left";  // left, center, right
    bool embedFonts = false;
};

}  // namespace rt
