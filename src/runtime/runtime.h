#pragma once
// The runtime: the stage, one virtual clock, timers, tweens, frame scripts and pointer input.
//
// Order within one display frame (24 per second of clock time):
//   1. timers that are due, earliest first;
//   2. tweens, brought to the frame's time (finished ones complete);
//   3. timelines: every playing clip on the stage moves on one frame;
//   4. EnterFrame listeners (per-frame callbacks);
//   5. drawing (the platform's draw hook).
// Timers and tween ends that fall between two frames run at their exact time, so a 10 ms delay is
// 10 ms and a 1.1 s flight ends after 1.1 s. A zero-delay timer or tween armed by a callback the clock
// runs (a timer, a tween's end, a frame script, a per-frame callback) is due at the next display frame,
// never in the instant that armed it; armed from outside (start-up, input) it is due at once.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/clip.h"
#include "runtime/clip_library.h"
#include "runtime/display_object.h"
#include "runtime/frame_queue.h"
#include "runtime/tween.h"

namespace rt {

using TimerId = uint64_t;  // 0 is "no timer"
using FrameScript = std::function<void(Clip&)>;
// Makes the clip object of a class that code implements (a component placed by the art).
using ClipFactory = std::function<std::shared_ptr<Clip>(Runtime&, const ClipDef&)>;
class PictureSource;

class Runtime {
public:
    static constexpr int kFrameRate = 24;
    static constexpr float kStageWidth = 800, kStageHeight = 480;
    static constexpr int kMaxGotoDepth = 64;

    explicit Runtime(const ClipLibrary& library);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    DisplayObject& stage() { return *stage_; }
    std::shared_ptr<DisplayObject> stageShared() { return stage_; }
    EventTarget& app() { return app_; }  // application lifecycle events
    const ClipLibrary& library() const { return library_; }

    // Frame scripts, attached to a clip class and frame; several may share one frame, in order, until one
    // moves the clip to another frame.
    void addScript(const std::string& className, int frame, FrameScript script);
    void runScripts(Clip& clip, int frame);
    // Registers scripts (and class bindings) for classes of the art that the library reads after the
    // first frame: `registrar` runs once the library is whole, before the next clip is made, or at
    // once if it is whole now. No clip of those classes can be made earlier, as making one reads the
    // rest; a registrar that reaches a class already made is a fault (std::logic_error).
    void addScriptsLater(std::function<void()> registrar);

    // Makes a clip of `className` with its frame-1 children, not entered yet: it enters its frame 1 when
    // it is added to a parent. Null if the class is unknown.
    // childClasses: classes for the new clip's own named children, in place of the art's defaults.
    std::shared_ptr<Clip> create(const std::string& className,
                                 const std::map<std::string, std::string>& childClasses = {});
    std::shared_ptr<DisplayObject> createChild(const ChildDef& def);
    // From now on, clips of `className` are made by `make` (a subclass of Clip); the art still gives
    // their size, frames and children.
    void bindClass(const std::string& className, ClipFactory make);

    // Where pictures are fetched from (set by the platform; none: every fetch fails).
    void setPictureSource(PictureSource* source) { pictures_ = source; }
    PictureSource* pictures() const { return pictures_; }

    // A digest of everything that decides the drawn picture: the tree on the stage and every property,
    // look, text, image and sprite batch that drawing reads. Equal digests draw the same picture, so
    // the window draws only when it changes.
    uint64_t stageSignature() const;

    // Clock.
    int64_t nowUs() const { return now_; }
    double nowMs() const { return now_ / 1000.0; }
    void advance(double ms);
    void advanceTo(int64_t us);
    // Runs until `done` holds (checked after every event and frame) or `maxMs` has passed.
    bool advanceUntil(const std::function<bool()>& done, double maxMs);
    uint64_t frameCount() const { return frames_; }
    // Called at step 5 of every display frame.
    std::function<void()> drawHook;

    // Timers. The owner, when given, cancels the timer when it is destroyed.
    TimerId setTimeout(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner = nullptr);
    TimerId setInterval(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner = nullptr);
    void clearTimer(TimerId id);
    bool timerActive(TimerId id) const { return timers_.count(id) != 0; }
    int pendingTimeouts() const { return oneShots_; }

    // Tweens: a new tween of a property of an object replaces the one running on that property. The
    // properties are read in place (a brace list or a vector), so a tween copies none of them.
    void tween(const std::shared_ptr<DisplayObject>& target, std::initializer_list<TweenProp> props, double ms,
               Ease ease = Ease::Default, std::function<void()> onComplete = nullptr) {
        tween(target, props.begin(), props.size(), ms, ease, std::move(onComplete));
    }
    void tween(const std::shared_ptr<DisplayObject>& target, const std::vector<TweenProp>& props, double ms,
               Ease ease = Ease::Default, std::function<void()> onComplete = nullptr) {
        tween(target, props.data(), props.size(), ms, ease, std::move(onComplete));
    }
    int activeTweens() const { return liveTweens_; }
    bool tweening(const DisplayObject* target) const;

    // Pointer input in stage coordinates.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }
    // The object a press at `p` would reach (the stage when nothing else).
    DisplayObject* hitTest(Point p);
    // Shows the hand cursor over `p`?
    bool handCursorAt(Point p);

    // Dragging: the object's origin follows the pointer.
    void startDrag(const std::shared_ptr<DisplayObject>& obj);
    void stopDrag();
    DisplayObject* dragging() const { return drag_.lock().get(); }

    // The pointer cursor.
    void hideCursor() { cursorVisible_ = false; }
    void showCursor() { cursorVisible_ = true; }
    bool cursorVisible() const { return cursorVisible_; }

    // Lifecycle notifications, dispatched to app() (and Activate to the stage as well).
    void activate();
    void deactivate();
    void keyDown(Key key);
    void notify(EventType type);

    // Used by destroy(): cancels what the dead objects own.
    void objectsDestroyed(const std::vector<DisplayObject*>& dead);
    // Goto nesting guard.
    bool enterGoto();
    void leaveGoto();

private:
    // One level of a hit test on its way down: the object, its stage transform, and how many of its
    // children are still to try (from the top one down).
    struct HitLevel {
        DisplayObject* object;
        Transform transform;
        size_t untried;
    };
    std::vector<HitLevel> hitLevels_;  // kept between hit tests, so a test allocates nothing once grown

    struct Timer {
        int64_t due;
        int64_t period;  // 0 for a one-shot
        std::shared_ptr<std::function<void()>> fn;  // shared: an interval's call copies no callable
        std::weak_ptr<DisplayObject> owner;
        const DisplayObject* ownerKey;  // null when not owned
    };
    // A due time in the timer queue; it is stale once its timer is gone or due at another time.
    struct TimerDue {
        int64_t due;
        TimerId id;
        bool operator<(const TimerDue& o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    // A tween's end in the end queue; it is stale once the tween has finished (its state may serve a
    // later tween by then, under another seq).
    struct TweenEnd {
        int64_t end;
        uint64_t seq;
        TweenState* tween;
        bool live() const { return tween->running && tween->seq == seq; }
        bool operator<(const TweenEnd& o) const { return end != o.end ? end < o.end : seq < o.seq; }
    };

    static int64_t frameTime(uint64_t n) { return static_cast<int64_t>(n * 1000000ULL / kFrameRate); }
    // The first display frame at or after clock time `us` (the inverse of frameTime, rounded up).
    static uint64_t frameAt(int64_t us);
    // The earliest timer or tween end due up to the next display frame (the end of time when none is).
    int64_t nextEventTime();
    int64_t dueAfter(int64_t delayUs) const;
    TimerId addTimer(int64_t due, int64_t period, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner);
    void eraseTimer(std::unordered_map<TimerId, Timer>::iterator it);
    void fireTimersDue();
    void endTweensDue();
    void stepTweens();
    // Takes it out of the running ones and out of its target's list (`target`, when the caller has it).
    void finishTween(TweenState& tw, DisplayObject* target = nullptr);
    // Finishes it at its end values on `target`, then runs its completion.
    void completeTween(TweenState& tw, DisplayObject& target);
    void tween(const std::shared_ptr<DisplayObject>& target, const TweenProp* props, size_t count, double ms, Ease e,
               std::function<void()> onComplete);
    void compactTweens();
    void runFrame();
    void dispatchPointer(EventType type, DisplayObject* target, Point p);
    void collectPlaying(DisplayObject& obj, std::vector<std::shared_ptr<Clip>>& out);
    void collectEnterFrame(DisplayObject& obj, std::vector<std::shared_ptr<DisplayObject>>& out);

    const ClipLibrary& library_;
    std::map<std::string, ClipFactory> factories_;
    PictureSource* pictures_ = nullptr;
    std::shared_ptr<DisplayObject> stage_;
    EventTarget app_;
    // Every frame script, where it stays while it runs (a script may add others); and by class, its
    // scripts in frame order, those of one frame in the order they were added.
    struct ScriptAt {
        int frame;
        const FrameScript* script;
    };
    std::deque<FrameScript> scriptStore_;
    std::unordered_map<std::string, std::vector<ScriptAt>> scripts_;
    // Registrars waiting for the whole library, and the classes made while they wait.
    std::vector<std::function<void()>> laterScripts_;
    std::unordered_set<std::string> madeEarly_;
    bool registeringLater_ = false;
    void runLaterScripts();
    void requireNotMadeEarly(const std::string& className) const;
    int64_t now_ = 0;
    uint64_t frames_ = 0;       // display frames run so far
    // Timers by id, with their due times queued by frame (earliest first, then by id); a cleared or
    // re-armed timer leaves a stale entry that is skipped when it comes up.
    std::unordered_map<TimerId, Timer> timers_;
    FrameQueue<TimerDue> timerQueue_;
    std::unordered_multimap<const DisplayObject*, TimerId> timersByOwner_;
    int oneShots_ = 0;
    TimerId nextTimer_ = 1;
    // Running tweens in the order they were made (finished ones are dropped by each step) and by
    // end time; each target lists its own (DisplayObject::tweens), so finding them reads no index.
    // Their states stay in the store for the runtime's life: a dropped one waits in the spares for the
    // next tween, so tweens that end and restart every frame allocate nothing and hand no memory back
    // to the system only to ask for it again a frame later.
    std::vector<TweenState*> tweens_;
    // Each state is allocated on its own, as its tween is made, so it lies near the target made just
    // before it; states packed into blocks of their own made a frame's step a good deal slower.
    std::vector<std::unique_ptr<TweenState>> tweenStore_;
    std::vector<TweenState*> spareTweens_;
    FrameQueue<TweenEnd> tweenEnds_;
    uint64_t nextTweenSeq_ = 1;
    int liveTweens_ = 0;
    bool tweensFinished_ = false;  // some of tweens_ have finished since the last compaction
    // Per-frame lists, kept between frames so a frame allocates nothing for them.
    std::vector<std::shared_ptr<Clip>> playingBuf_;
    std::vector<std::shared_ptr<DisplayObject>> listeningBuf_;
    std::vector<std::shared_ptr<DisplayObject>> pathBuf_;
    Point pointer_;
    std::weak_ptr<DisplayObject> downTarget_;
    std::weak_ptr<DisplayObject> drag_;
    bool cursorVisible_ = true;
    bool inInstant_ = false;  // the clock is running the timers, tweens and frame of one instant
    int gotoDepth_ = 0;
    bool gotoCut_ = false;
};

}  // namespace rt
