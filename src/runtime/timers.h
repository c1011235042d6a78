#pragma once
// Interval and one-shot timers on the runtime's clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "runtime/clock.h"
#include "runtime/frame_queue.h"

namespace rt {

class DisplayObject;
using TimerId = uint64_t;  // 0 is "no timer"

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    // The owner, when given, cancels the timer when it is destroyed.
    TimerId setTimeout(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner = nullptr);
    TimerId setInterval(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner = nullptr);
    void clearTimer(TimerId id);
    bool timerActive(TimerId id) const { return timers_.count(id) != 0; }
    int pendingTimeouts() const { return oneShots_; }

    // For the runtime's clock: the earliest due time up to the next display frame (kNever when none
    // is), and running every timer due by now, earliest first.
    int64_t nextDue();
    void fireDue();
    // Cancels the timers of objects that have been destroyed.
    void cancelOwnedBy(const std::unordered_set<const DisplayObject*>& gone);
    void clear();

private:
    struct Timer {
        int64_t due;
        int64_t period;  // 0 for a one-shot
        std::shared_ptr<std::function<void()>> fn;  // shared: an interval's call copies no callable
        std::weak_ptr<DisplayObject> owner;
        const DisplayObject* ownerKey;  // null when not owned
    };
    // A due time in the queue; it is stale once its timer is gone or due at another time.
    struct TimerDue {
        int64_t due;
        TimerId id;
        bool operator<(const TimerDue& o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    TimerId add(int64_t due, int64_t period, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner);
    void erase(std::unordered_map<TimerId, Timer>::iterator it);

    const Clock& clock_;
    // Timers by id, with their due times queued by frame (earliest first, then by id); a cleared or
    // re-armed timer leaves a stale entry that is skipped when it comes up.
    std::unordered_map<TimerId, Timer> timers_;
    FrameQueue<TimerDue> queue_;
    std::unordered_multimap<const DisplayObject*, TimerId> byOwner_;
    int oneShots_ = 0;
    TimerId next_ = 1;
};

}  // namespace rt
