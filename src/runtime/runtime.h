#pragma once
// The runtime: the stage, one virtual clock and the order of a display frame. Its parts have classes
// of their own: the clip classes (frame scripts, class bindings, making clips), timers, tweens and
// pointer input (hit testing, dragging, the cursor).
//
// Order within one display frame (24 per second of clock time):
//   1. timers that are due, earliest first;
//   2. tweens, brought to the frame's time (finished ones complete);
//   3. timelines: every playing clip on the stage moves on one frame;
//   4. EnterFrame listeners (per-frame callbacks);
//   5. sounds: the device hears the clock's time, and sounds that have played out are let go;
//   6. drawing (the platform's draw hook).
// Timers and tween ends that fall between two frames run at their exact time, so a 10 ms delay is
// 10 ms and a 1.1 s flight ends after 1.1 s. A zero-delay timer or tween armed by a callback the clock
// runs (a timer, a tween's end, a frame script, a per-frame callback) is due at the next display frame,
// never in the instant that armed it; armed from outside (start-up, input) it is due at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/clip_classes.h"
#include "runtime/clip_library.h"
#include "runtime/clock.h"
#include "runtime/display_object.h"
#include "runtime/pointer_input.h"
#include "runtime/sounds.h"
#include "runtime/timers.h"
#include "runtime/tweens.h"

namespace rt {

class PictureSource;

class Runtime {
public:
    static constexpr int kFrameRate = Clock::kFrameRate;
    static constexpr float kStageWidth = 800, kStageHeight = 480;
    static constexpr int kMaxGotoDepth = ClipClasses::kMaxGotoDepth;

    explicit Runtime(const ClipLibrary& library);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    DisplayObject& stage() { return *stage_; }
    std::shared_ptr<DisplayObject> stageShared() { return stage_; }
    EventTarget& app() { return app_; }  // application lifecycle events
    const ClipLibrary& library() const { return library_; }

    ClipClasses& classes() { return classes_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    PointerInput& input() { return input_; }
    Sounds& sounds() { return sounds_; }

    // Where pictures are fetched from (set by the platform; none: every fetch fails).
    void setPictureSource(PictureSource* source) { pictures_ = source; }
    PictureSource* pictures() const { return pictures_; }

    // The labels layer: the captions of looks with pictures shown over them (off by default).
    void showLabels(bool on) { labels_ = on; }
    bool labelsShown() const { return labels_; }

    // A digest of everything that decides the drawn picture: the tree on the stage and every property,
    // look, text, image and sprite batch that drawing reads. Equal digests draw the same picture, so
    // the window draws only when it changes.
    uint64_t stageSignature() const;

    // Clock.
    int64_t nowUs() const { return clock_.now; }
    double nowMs() const { return clock_.now / 1000.0; }
    void advance(double ms);
    void advanceTo(int64_t us);
    // Runs until `done` holds (checked after every event and frame) or `maxMs` has passed.
    bool advanceUntil(const std::function<bool()>& done, double maxMs);
    uint64_t frameCount() const { return clock_.frames; }
    // Called at step 5 of every display frame.
    std::function<void()> drawHook;

    // Lifecycle notifications, dispatched to app() (and Activate to the stage as well).
    void activate();
    void deactivate();
    void keyDown(Key key);
    void notify(EventType type);

    // Used by destroy(): cancels what the dead objects own.
    void objectsDestroyed(const std::vector<DisplayObject*>& dead);

private:
    void runFrame();
    void collectPlaying(DisplayObject& obj, std::vector<std::shared_ptr<Clip>>& out);
    void collectEnterFrame(DisplayObject& obj, std::vector<std::shared_ptr<DisplayObject>>& out);

    const ClipLibrary& library_;
    PictureSource* pictures_ = nullptr;
    bool labels_ = false;
    Clock clock_;
    std::shared_ptr<DisplayObject> stage_;
    EventTarget app_;
    ClipClasses classes_;
    Timers timers_;
    Tweens tweens_;
    PointerInput input_;
    Sounds sounds_{clock_};
    // Per-frame lists, kept between frames so a frame allocates nothing for them.
    std::vector<std::shared_ptr<Clip>> playingBuf_;
    std::vector<std::shared_ptr<DisplayObject>> listeningBuf_;
};

}  // namespace rt
