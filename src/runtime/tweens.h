#pragma once
// The running tweens: made, stepped each display frame, ended at their exact time, and replaced
// property by property. A tween holds its object weakly.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "runtime/clock.h"
#include "runtime/frame_queue.h"
#include "runtime/tween.h"

namespace rt {

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // A new tween of a property of an object replaces the one running on that property. The
    // properties are read in place (a brace list or a vector), so a tween copies none of them.
    void tween(const std::shared_ptr<DisplayObject>& target, std::initializer_list<TweenProp> props, double ms,
               Ease ease = Ease::Default, std::function<void()> onComplete = nullptr) {
        tween(target, props.begin(), props.size(), ms, ease, std::move(onComplete));
    }
    void tween(const std::shared_ptr<DisplayObject>& target, const std::vector<TweenProp>& props, double ms,
               Ease ease = Ease::Default, std::function<void()> onComplete = nullptr) {
        tween(target, props.data(), props.size(), ms, ease, std::move(onComplete));
    }
    int activeTweens() const { return live_; }
    bool tweening(const DisplayObject* target) const;

    // For the runtime's clock: the earliest end up to the next display frame (kNever when none is),
    // ending the tweens due by now, and a display frame's step of every running tween.
    int64_t nextEnd();
    void endDue();
    void step();
    // Finishes the tweens of an object that has been destroyed.
    void finishAllOf(DisplayObject& target);
    // Finishes every tween, so a target that outlives the runtime keeps no link to them.
    void clear();

private:
    // A tween's end in the end queue; it is stale once the tween has finished (its state may serve a
    // later tween by then, under another seq).
    struct TweenEnd {
        int64_t end;
        uint64_t seq;
        TweenState* tween;
        bool live() const { return tween->running && tween->seq == seq; }
        bool operator<(const TweenEnd& o) const { return end != o.end ? end < o.end : seq < o.seq; }
    };
    void tween(const std::shared_ptr<DisplayObject>& target, const TweenProp* props, size_t count, double ms, Ease e,
               std::function<void()> onComplete);
    // Takes it out of the running ones and out of its target's list (`target`, when the caller has it).
    void finish(TweenState& tw, DisplayObject* target = nullptr);
    // Finishes it at its end values on `target`, then runs its completion.
    void complete(TweenState& tw, DisplayObject& target);
    void compact();

    const Clock& clock_;
    // Running tweens in the order they were made (finished ones are dropped by each step) and by
    // end time; each target lists its own (DisplayObject::tweens), so finding them reads no index.
    // Their states stay in the store for the runtime's life: a dropped one waits in the spares for the
    // next tween, so tweens that end and restart every frame allocate nothing and hand no memory back
    // to the system only to ask for it again a frame later.
    std::vector<TweenState*> running_;
    // Each state is allocated on its own, as its tween is made, so it lies near the target made just
    // before it; states packed into blocks of their own made a frame's step a good deal slower.
    std::vector<std::unique_ptr<TweenState>> store_;
    std::vector<TweenState*> spares_;
    FrameQueue<TweenEnd> ends_;
    uint64_t nextSeq_ = 1;
    int live_ = 0;
    bool finished_ = false;  // some of running_ have finished since the last compaction
};

}  // namespace rt
