#include "runtime/timers.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

// Nothing is due before the frame the clock stands on, and whatever is due by the next frame is in
// its bucket or the current one.
int64_t Timers::nextDue() {
    while (const TimerDue* d = queue_.front(clock_.frames + 1)) {
        auto it = timers_.find(d->id);
        if (it != timers_.end() && it->second.due == d->due) return d->due;
        queue_.pop();  // stale
    }
    return Clock::kNever;
}

void Timers::fireDue() {
    while (const TimerDue* top = queue_.front(clock_.frames + 1)) {
        const TimerDue d = *top;
        if (d.due > clock_.now) return;
        queue_.pop();
        auto it = timers_.find(d.id);
        if (it == timers_.end() || it->second.due != d.due) continue;  // cleared or re-armed
        if (it->second.ownerKey) {
            auto o = it->second.owner.lock();
            if (!o || !o->alive()) {
                erase(it);
                continue;
            }
        }
        std::shared_ptr<std::function<void()>> fn;
        if (it->second.period == 0) {
            fn = std::move(it->second.fn);
            erase(it);  // a one-shot is detached before it fires
        } else {
            it->second.due += it->second.period;  // keeps its phase
            queue_.push(Clock::frameAt(it->second.due), {it->second.due, d.id});
            fn = it->second.fn;
        }
        (*fn)();
    }
}

TimerId Timers::add(int64_t due, int64_t period, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    TimerId id = next_++;
    if (owner) {
        owner->ownsSomething = true;
        byOwner_.emplace(owner.get(), id);
    }
    timers_.emplace(id, Timer{due, period, std::make_shared<std::function<void()>>(std::move(fn)), owner, owner.get()});
    if (period == 0) ++oneShots_;
    // Cleared timers leave stale entries in the queue; drop them before they outnumber the live ones.
    if (queue_.size() > 2 * timers_.size() + 64)
        queue_.dropIf([this](const TimerDue& d) {
            auto it = timers_.find(d.id);
            return it == timers_.end() || it->second.due != d.due;
        });
    queue_.push(Clock::frameAt(due), {due, id});
    return id;
}

void Timers::erase(std::unordered_map<TimerId, Timer>::iterator it) {
    if (it->second.ownerKey) {
        auto [a, b] = byOwner_.equal_range(it->second.ownerKey);
        for (auto o = a; o != b; ++o)
            if (o->second == it->first) {
                byOwner_.erase(o);
                break;
            }
    }
    if (it->second.period == 0) --oneShots_;
    timers_.erase(it);
}

TimerId Timers::setTimeout(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    return add(clock_.dueAfter(Clock::toUs(ms)), 0, std::move(fn), owner);
}

TimerId Timers::setInterval(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    int64_t period = std::max<int64_t>(1000, Clock::toUs(ms));
    return add(clock_.now + period, period, std::move(fn), owner);
}

void Timers::clearTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) erase(it);
}

// Found through the index by owner: the cost follows what the dead own.
void Timers::cancelOwnedBy(const std::unordered_set<const DisplayObject*>& gone) {
    for (const DisplayObject* o : gone) {
        for (auto a = byOwner_.find(o); a != byOwner_.end(); a = byOwner_.find(o)) {
            auto it = timers_.find(a->second);
            if (it != timers_.end()) erase(it);  // takes its index entry too
            else byOwner_.erase(a);
        }
    }
}

void Timers::clear() {
    timers_.clear();
    queue_.clear();
    byOwner_.clear();
}

}  // namespace rt
