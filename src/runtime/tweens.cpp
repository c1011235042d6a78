#include "runtime/tweens.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

void Tweens::finish(TweenState& tw, DisplayObject* target) {
    if (!tw.running) return;
    tw.running = false;
    tw.onComplete = nullptr;
    // Out of its target's list; a target that is gone took its list with it.
    std::shared_ptr<DisplayObject> held = target ? nullptr : tw.target.lock();
    if (!target) target = held.get();
    if (target) {
        (tw.prevOnTarget ? tw.prevOnTarget->nextOnTarget : target->tweens) = tw.nextOnTarget;
        if (tw.nextOnTarget) tw.nextOnTarget->prevOnTarget = tw.prevOnTarget;
    }
    tw.prevOnTarget = tw.nextOnTarget = nullptr;
    tw.target.reset();  // a weak reference would keep the target's memory while the state waits
    --live_;
    finished_ = true;
}

// Drops the finished tweens from the running list, keeping the order of the others.
void Tweens::compact() {
    if (finished_) {
        finished_ = false;
        std::erase_if(running_, [this](TweenState* tw) {
            if (tw->running) return false;
            spares_.push_back(tw);
            return true;
        });
    }
    // The end queue keeps finished tweens until their end comes up; drop them if they pile up.
    if (ends_.size() > 2 * running_.size() + 64) ends_.dropIf([](const TweenEnd& e) { return !e.live(); });
}

void Tweens::complete(TweenState& tw, DisplayObject& target) {
    auto done = std::move(tw.onComplete);
    finish(tw, &target);
    tw.apply(target, 1);
    if (done) done();
}

int64_t Tweens::nextEnd() {
    while (const TweenEnd* e = ends_.front(clock_.frames + 1)) {
        if (e->live()) return e->end;
        ends_.pop();  // finished or replaced before its end
    }
    return Clock::kNever;
}

void Tweens::endDue() {
    while (const TweenEnd* e = ends_.front(clock_.frames + 1)) {
        if (e->end > clock_.now) break;
        TweenState* tw = e->tween;
        const bool live = e->live();
        ends_.pop();
        if (!live) continue;  // replaced meanwhile
        auto obj = tw->target.lock();
        if (!obj || !obj->alive()) {
            finish(*tw, obj.get());
            continue;
        }
        complete(*tw, *obj);
    }
    // The finished ones leave the list with the next frame's step, which reads it anyway.
}

void Tweens::step() {
    // The tweens running when the step began, in the order they were made; one made by a callback
    // waits for the next frame. The walk also drops the finished ones (kept ones move down to `kept`),
    // so the list is read once a frame; one that a callback finishes behind the walk goes in the
    // compaction after it.
    const size_t n = running_.size();
    size_t kept = 0;
    finished_ = false;
    for (size_t i = 0; i < n; ++i) {
        TweenState* tw = running_[i];
        if (tw->running) {
            auto obj = tw->target.lock();
            if (!obj || !obj->alive()) {
                finish(*tw, obj.get());
            } else {
                double t = tw->end > tw->start ? double(clock_.now - tw->start) / double(tw->end - tw->start) : 1;
                if (t >= 1) complete(*tw, *obj);
                else tw->apply(*obj, t);
            }
        }
        if (tw->running) running_[kept++] = tw;
        else spares_.push_back(tw);
    }
    // Those made meanwhile follow the kept ones.
    running_.erase(running_.begin() + static_cast<long>(kept), running_.begin() + static_cast<long>(n));
    compact();
}

void Tweens::tween(const std::shared_ptr<DisplayObject>& target, const TweenProp* props, size_t count, double ms,
                   Ease e, std::function<void()> onComplete) {
    const TweenProp* propsEnd = props + count;
    if (!target) return;
    target->ownsSomething = true;
    // Replace the running tweens of these properties of this object.
    for (TweenState* tw = target->tweens; tw;) {
        TweenState* next = tw->nextOnTarget;
        tw->channels.eraseIf([&](const TweenState::Channel& c) {
            return std::any_of(props, propsEnd, [&](const TweenProp& p) { return p.prop == c.prop; });
        });
        if (tw->channels.empty()) finish(*tw, target.get());
        tw = next;
    }
    TweenState* tw;
    if (spares_.empty()) {
        tw = store_.emplace_back(std::make_unique<TweenState>()).get();
    } else {
        tw = spares_.back();
        spares_.pop_back();
        *tw = TweenState{};
    }
    tw->target = target;
    for (const TweenProp* p = props; p != propsEnd; ++p) tw->channels.set({p->prop, getProp(*target, p->prop), p->to});
    tw->start = clock_.now;
    tw->end = clock_.dueAfter(Clock::toUs(ms));
    tw->ease = e;
    tw->onComplete = std::move(onComplete);
    tw->seq = nextSeq_++;
    tw->nextOnTarget = target->tweens;
    if (target->tweens) target->tweens->prevOnTarget = tw;
    target->tweens = tw;
    ends_.push(Clock::frameAt(tw->end), {tw->end, tw->seq, tw});
    running_.push_back(tw);
    ++live_;
}

bool Tweens::tweening(const DisplayObject* target) const { return target && target->tweens; }

void Tweens::finishAllOf(DisplayObject& target) {
    while (target.ownsSomething && target.tweens) finish(*target.tweens, &target);
}

void Tweens::clear() {
    for (TweenState* tw : running_) finish(*tw);
    running_.clear();
    ends_.clear();
}

}  // namespace rt
