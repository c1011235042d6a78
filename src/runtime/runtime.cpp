#include "runtime/runtime.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "runtime/log.h"

namespace rt {

namespace {
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
int64_t toUs(double ms) { return static_cast<int64_t>(ms * 1000.0 + 0.5); }

// Sets a flag for the life of the scope and puts back what it was.
struct FlagScope {
    bool& flag;
    bool was;
    explicit FlagScope(bool& f) : flag(f), was(f) { flag = true; }
    ~FlagScope() { flag = was; }
};
}  // namespace

Runtime::Runtime(const ClipLibrary& library) : library_(library) {
    stage_ = std::make_shared<DisplayObject>(this);
    stage_->name = "stage";
    stage_->look = Look{Rect{0, 0, kStageWidth, kStageHeight}};
}

Runtime::~Runtime() {
    // Everything on the stage dies with the runtime: its listeners go (breaking cycles through handlers
    // that hold their objects), and an object kept elsewhere is dead, so a later destroy() of it does
    // not reach this runtime. Listeners and timers may hold references into the tree; drop them too.
    stage_->destroy();
    timers_.clear();
    timerQueue_.clear();
    timersByOwner_.clear();
    // A target that outlives the runtime keeps no link to its tweens.
    for (TweenState* tw : tweens_) finishTween(*tw);
    tweens_.clear();
    tweenEnds_.clear();
    app_.clearListeners();
}

void Runtime::addScript(const std::string& className, int frame, FrameScript script) {
    requireNotMadeEarly(className);
    scriptStore_.push_back(std::move(script));
    std::vector<ScriptAt>& list = scripts_[className];
    // After every script of this frame and the frames before it.
    auto at = std::upper_bound(list.begin(), list.end(), frame, [](int f, const ScriptAt& s) { return f < s.frame; });
    list.insert(at, {frame, &scriptStore_.back()});
}

void Runtime::runScripts(Clip& clip, int frame) {
    auto cls = scripts_.find(clip.className());
    if (cls == scripts_.end()) return;
    const std::vector<ScriptAt>& list = cls->second;
    auto firstOfFrame = [&] {
        return static_cast<size_t>(
            std::lower_bound(list.begin(), list.end(), frame, [](const ScriptAt& s, int f) { return s.frame < f; }) -
            list.begin());
    };
    // The scripts there now; one a script adds waits for the next visit. One added to an earlier frame
    // meanwhile moves this frame's along, so where they start is found again when the list grows.
    size_t start = firstOfFrame(), n = 0, seen = list.size();
    while (start + n < list.size() && list[start + n].frame == frame) ++n;
    // Once a script has moved the clip to another frame (a nested goto, carried out at once), the rest
    // of this frame's scripts do not run: the clip has left the frame, even if it has come back to it
    // meanwhile (that visit ran the frame's scripts itself). A goto to the frame it shows moves nothing.
    const uint64_t entry = clip.frameChanges();
    for (size_t i = 0; i < n; ++i) {
        if (!clip.alive() || clip.frameChanges() != entry) return;
        if (list.size() != seen) start = firstOfFrame(), seen = list.size();
        (*list[start + i].script)(clip);
    }
}

void Runtime::addScriptsLater(std::function<void()> registrar) {
    laterScripts_.push_back(std::move(registrar));
    if (!library_.loading() && !registeringLater_) runLaterScripts();
}

void Runtime::runLaterScripts() {
    FlagScope later(registeringLater_);
    // Each runs once, in the order they came; one a registrar adds runs after it.
    while (!laterScripts_.empty()) {
        auto batch = std::move(laterScripts_);
        laterScripts_.clear();
        for (auto& registrar : batch) registrar();
    }
    madeEarly_.clear();
}

void Runtime::requireNotMadeEarly(const std::string& className) const {
    if (registeringLater_ && madeEarly_.count(className))
        throw std::logic_error("scripts for clip class '" + className + "' were registered after one was made");
}

std::shared_ptr<Clip> Runtime::create(const std::string& className,
                                      const std::map<std::string, std::string>& childClasses) {
    const ClipDef* def = library_.find(className);
    if (!def) {
        log(LogLevel::Error, "no clip class '" + className + "' in the art");
        return nullptr;
    }
    // Finding a class may have read the rest of the art.
    if (!laterScripts_.empty() && !registeringLater_) {
        if (library_.loading()) madeEarly_.insert(className);
        else runLaterScripts();
    }
    std::shared_ptr<Clip> clip;
    if (auto f = factories_.find(className); f != factories_.end()) clip = f->second(*this, *def);
    if (!clip) clip = std::make_shared<Clip>(this, def);
    clip->mask = def->mask;
    clip->childClasses = childClasses;
    clip->construct();
    return clip;
}

void Runtime::bindClass(const std::string& className, ClipFactory make) {
    requireNotMadeEarly(className);
    factories_[className] = std::move(make);
}

std::shared_ptr<DisplayObject> Runtime::createChild(const ChildDef& d) {
    std::shared_ptr<DisplayObject> obj;
    switch (d.kind) {
        case ChildDef::Kind::Clip: obj = create(d.className, d.with); break;
        case ChildDef::Kind::Text: {
            auto t = std::make_shared<TextField>(this);
            t->text = d.text;
            t->width = d.width;
            t->height = d.height;
            t->size = d.size;
            t->color = d.color;
            t->align = d.align;
            obj = t;
            break;
        }
        case ChildDef::Kind::Shape:
            obj = std::make_shared<DisplayObject>(this);
            obj->look = d.look;
            break;
    }
    if (!obj) return nullptr;
    obj->name = d.name;
    obj->x = d.x;
    obj->y = d.y;
    obj->scaleX = d.scaleX;
    obj->scaleY = d.scaleY;
    obj->alpha = d.alpha;
    obj->visible = d.visible;
    if (d.mouseEnabled) obj->mouseEnabled = *d.mouseEnabled;
    if (d.mouseChildren) obj->mouseChildren = *d.mouseChildren;
    if (d.buttonMode) obj->buttonMode = *d.buttonMode;
    return obj;
}

// ---- clock ----

uint64_t Runtime::frameAt(int64_t us) {
    if (us <= 0) return 0;
    // Whole seconds apart from the rest, so a far due time does not overflow.
    const int64_t s = us / 1000000, rest = us % 1000000;
    return static_cast<uint64_t>(s * kFrameRate + (rest * kFrameRate + 999999) / 1000000);
}

// Nothing is due before the frame the clock stands on, and whatever is due by the next frame is in
// its bucket or the current one: the loop needs no later time, since that frame comes first anyway.
int64_t Runtime::nextEventTime() {
    int64_t t = kNever;
    while (const TimerDue* d = timerQueue_.front(frames_ + 1)) {
        auto it = timers_.find(d->id);
        if (it != timers_.end() && it->second.due == d->due) {
            t = d->due;
            break;
        }
        timerQueue_.pop();  // stale
    }
    while (const TweenEnd* e = tweenEnds_.front(frames_ + 1)) {
        if (e->live()) {
            t = std::min(t, e->end);
            break;
        }
        tweenEnds_.pop();  // finished or replaced before its end
    }
    return t;
}

void Runtime::advance(double ms) { advanceTo(now_ + toUs(ms)); }

void Runtime::advanceTo(int64_t target) {
    advanceUntil([] { return false; }, (target - now_) / 1000.0);
}

bool Runtime::advanceUntil(const std::function<bool()>& done, double maxMs) {
    const int64_t target = now_ + toUs(maxMs);
    if (done()) return true;
    while (true) {
        int64_t tf = frameTime(frames_ + 1);
        int64_t te = nextEventTime();
        int64_t t = std::min(tf, te);
        if (t > target) break;
        now_ = std::max(now_, t);
        {
            FlagScope instant(inInstant_);  // callbacks run from here arm zero delays for the next frame
            if (te < tf) {
                // Between frames: timers and tween ends at their exact time.
                fireTimersDue();
                endTweensDue();
            } else {
                ++frames_;
                runFrame();
            }
        }
        if (done()) return true;
    }
    now_ = target;
    return done();
}

void Runtime::fireTimersDue() {
    while (const TimerDue* top = timerQueue_.front(frames_ + 1)) {
        const TimerDue d = *top;
        if (d.due > now_) return;
        timerQueue_.pop();
        auto it = timers_.find(d.id);
        if (it == timers_.end() || it->second.due != d.due) continue;  // cleared or re-armed
        if (it->second.ownerKey) {
            auto o = it->second.owner.lock();
            if (!o || !o->alive()) {
                eraseTimer(it);
                continue;
            }
        }
        std::shared_ptr<std::function<void()>> fn;
        if (it->second.period == 0) {
            fn = std::move(it->second.fn);
            eraseTimer(it);  // a one-shot is detached before it fires
        } else {
            it->second.due += it->second.period;  // keeps its phase
            timerQueue_.push(frameAt(it->second.due), {it->second.due, d.id});
            fn = it->second.fn;
        }
        (*fn)();
    }
}

void Runtime::finishTween(TweenState& tw, DisplayObject* target) {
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
    --liveTweens_;
    tweensFinished_ = true;
}

// Drops the finished tweens from the running list, keeping the order of the others.
void Runtime::compactTweens() {
    if (tweensFinished_) {
        tweensFinished_ = false;
        std::erase_if(tweens_, [this](TweenState* tw) {
            if (tw->running) return false;
            spareTweens_.push_back(tw);
            return true;
        });
    }
    // The end queue keeps finished tweens until their end comes up; drop them if they pile up.
    if (tweenEnds_.size() > 2 * tweens_.size() + 64) tweenEnds_.dropIf([](const TweenEnd& e) { return !e.live(); });
}

void Runtime::completeTween(TweenState& tw, DisplayObject& target) {
    auto done = std::move(tw.onComplete);
    finishTween(tw, &target);
    tw.apply(target, 1);
    if (done) done();
}

void Runtime::endTweensDue() {
    while (const TweenEnd* e = tweenEnds_.front(frames_ + 1)) {
        if (e->end > now_) break;
        TweenState* tw = e->tween;
        const bool live = e->live();
        tweenEnds_.pop();
        if (!live) continue;  // replaced meanwhile
        auto obj = tw->target.lock();
        if (!obj || !obj->alive()) {
            finishTween(*tw, obj.get());
            continue;
        }
        completeTween(*tw, *obj);
    }
    // The finished ones leave the list with the next frame's step, which reads it anyway.
}

void Runtime::stepTweens() {
    // The tweens running when the step began, in the order they were made; one made by a callback
    // waits for the next frame. The walk also drops the finished ones (kept ones move down to `kept`),
    // so the list is read once a frame; one that a callback finishes behind the walk goes in the
    // compaction after it.
    const size_t n = tweens_.size();
    size_t kept = 0;
    tweensFinished_ = false;
    for (size_t i = 0; i < n; ++i) {
        TweenState* tw = tweens_[i];
        if (tw->running) {
            auto obj = tw->target.lock();
            if (!obj || !obj->alive()) {
                finishTween(*tw, obj.get());
            } else {
                double t = tw->end > tw->start ? double(now_ - tw->start) / double(tw->end - tw->start) : 1;
                if (t >= 1) completeTween(*tw, *obj);
                else tw->apply(*obj, t);
            }
        }
        if (tw->running) tweens_[kept++] = tw;
        else spareTweens_.push_back(tw);
    }
    // Those made meanwhile follow the kept ones.
    tweens_.erase(tweens_.begin() + static_cast<long>(kept), tweens_.begin() + static_cast<long>(n));
    compactTweens();
}

void Runtime::runFrame() {
    // 1. timers
    fireTimersDue();
    // 2. tweens
    stepTweens();
    // 3. timelines: the clips playing when the frame began, top of the tree first
    std::vector<std::shared_ptr<Clip>> playing;
    playing.swap(playingBuf_);  // reuses the last frame's storage (and stays correct if re-entered)
    collectPlaying(*stage_, playing);
    for (const auto& c : playing)
        if (c->alive() && c->isPlaying() && c->onStage()) c->advance();
    playing.clear();
    playingBuf_.swap(playing);
    // 4. per-frame callbacks
    std::vector<std::shared_ptr<DisplayObject>> listening;
    listening.swap(listeningBuf_);
    collectEnterFrame(*stage_, listening);
    for (const auto& o : listening) {
        if (!o->alive()) continue;
        Event e{EventType::EnterFrame, o.get(), o.get()};
        o->dispatch(e);
    }
    listening.clear();
    listeningBuf_.swap(listening);
    // 5. drawing
    if (drawHook) drawHook();
}

void Runtime::collectPlaying(DisplayObject& obj, std::vector<std::shared_ptr<Clip>>& out) {
    if (!obj.hasFrameWork()) return;
    if (Clip* c = obj.asClip(); c && c->isPlaying() && c->totalFrames() > 1)
        out.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
    for (const auto& ch : obj.children()) collectPlaying(*ch, out);
}

void Runtime::collectEnterFrame(DisplayObject& obj, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!obj.hasFrameWork()) return;
    if (obj.hasAny(EventType::EnterFrame)) out.push_back(obj.shared_from_this());
    for (const auto& ch : obj.children()) collectEnterFrame(*ch, out);
}

// ---- timers ----

// When something armed now with this delay is due. With no delay, from a callback of the instant being
// run, that is the next display frame: a timer or tween that re-arms itself with no delay then runs once
// a frame instead of endlessly within one instant.
int64_t Runtime::dueAfter(int64_t delayUs) const {
    if (delayUs <= 0 && inInstant_) return frameTime(frames_ + 1);
    return now_ + std::max<int64_t>(0, delayUs);
}

TimerId Runtime::addTimer(int64_t due, int64_t period, std::function<void()> fn,
                          const std::shared_ptr<DisplayObject>& owner) {
    TimerId id = nextTimer_++;
    if (owner) {
        owner->ownsSomething = true;
        timersByOwner_.emplace(owner.get(), id);
    }
    timers_.emplace(id, Timer{due, period, std::make_shared<std::function<void()>>(std::move(fn)), owner, owner.get()});
    if (period == 0) ++oneShots_;
    // Cleared timers leave stale entries in the queue; drop them before they outnumber the live ones.
    if (timerQueue_.size() > 2 * timers_.size() + 64)
        timerQueue_.dropIf([this](const TimerDue& d) {
            auto it = timers_.find(d.id);
            return it == timers_.end() || it->second.due != d.due;
        });
    timerQueue_.push(frameAt(due), {due, id});
    return id;
}

void Runtime::eraseTimer(std::unordered_map<TimerId, Timer>::iterator it) {
    if (it->second.ownerKey) {
        auto [a, b] = timersByOwner_.equal_range(it->second.ownerKey);
        for (auto o = a; o != b; ++o)
            if (o->second == it->first) {
                timersByOwner_.erase(o);
                break;
            }
    }
    if (it->second.period == 0) --oneShots_;
    timers_.erase(it);
}

TimerId Runtime::setTimeout(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    return addTimer(dueAfter(toUs(ms)), 0, std::move(fn), owner);
}

TimerId Runtime::setInterval(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    int64_t period = std::max<int64_t>(1000, toUs(ms));
    return addTimer(now_ + period, period, std::move(fn), owner);
}

void Runtime::clearTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) eraseTimer(it);
}

// ---- tweens ----

void Runtime::tween(const std::shared_ptr<DisplayObject>& target, const TweenProp* props, size_t count, double ms,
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
        if (tw->channels.empty()) finishTween(*tw, target.get());
        tw = next;
    }
    TweenState* tw;
    if (spareTweens_.empty()) {
        tw = tweenStore_.emplace_back(std::make_unique<TweenState>()).get();
    } else {
        tw = spareTweens_.back();
        spareTweens_.pop_back();
        *tw = TweenState{};
    }
    tw->target = target;
    for (const TweenProp* p = props; p != propsEnd; ++p) tw->channels.set({p->prop, getProp(*target, p->prop), p->to});
    tw->start = now_;
    tw->end = dueAfter(toUs(ms));
    tw->ease = e;
    tw->onComplete = std::move(onComplete);
    tw->seq = nextTweenSeq_++;
    tw->nextOnTarget = target->tweens;
    if (target->tweens) target->tweens->prevOnTarget = tw;
    target->tweens = tw;
    tweenEnds_.push(frameAt(tw->end), {tw->end, tw->seq, tw});
    tweens_.push_back(tw);
    ++liveTweens_;
}

bool Runtime::tweening(const DisplayObject* target) const { return target && target->tweens; }

// ---- pointer input ----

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
DisplayObject* Runtime::hitTest(Point p) {
    hitLevels_.clear();
    hitLevels_.push_back({stage_.get(), stage_->stageTransform(), stage_->children().size()});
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

bool Runtime::handCursorAt(Point p) {
    for (DisplayObject* o = hitTest(p); o; o = o->parent())
        if (o->buttonMode) return true;
    return false;
}

void Runtime::dispatchPointer(EventType type, DisplayObject* target, Point p) {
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

void Runtime::pointerDown(Point p) {
    pointerMove(p);
    DisplayObject* t = hitTest(p);
    downTarget_ = t->shared_from_this();
    dispatchPointer(EventType::PointerDown, t, p);
}

void Runtime::pointerMove(Point p) {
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
    if (stage_->hasAny(EventType::PointerMove)) {
        Event e{EventType::PointerMove, stage_.get(), stage_.get(), p};
        stage_->dispatch(e);
    }
}

void Runtime::pointerUp(Point p) {
    pointerMove(p);
    DisplayObject* t = hitTest(p);
    auto keep = t->shared_from_this();
    dispatchPointer(EventType::PointerUp, t, p);
    auto down = downTarget_.lock();
    downTarget_.reset();
    if (down && down.get() == t && t->alive()) dispatchPointer(EventType::Click, t, p);
}

void Runtime::startDrag(const std::shared_ptr<DisplayObject>& obj) {
    drag_ = obj;
    pointerMove(pointer_);
}

void Runtime::stopDrag() { drag_.reset(); }

// ---- lifecycle ----

void Runtime::notify(EventType type) {
    Event e{type};
    app_.dispatch(e);
}

void Runtime::activate() {
    notify(EventType::Activate);
    Event e{EventType::Activate, stage_.get(), stage_.get()};
    stage_->dispatch(e);
}

void Runtime::deactivate() { notify(EventType::Deactivate); }

void Runtime::keyDown(Key key) {
    Event e{EventType::KeyDown};
    e.key = key;
    app_.dispatch(e);
}

// ---- destruction ----

void Runtime::objectsDestroyed(const std::vector<DisplayObject*>& dead) {
    std::unordered_set<const DisplayObject*> gone;
    for (auto* o : dead)
        if (o->ownsSomething) gone.insert(o);
    if (auto d = drag_.lock(); d && !d->alive()) drag_.reset();
    if (gone.empty()) return;
    // Timers and tweens of the dead, found through their indexes and lists: the cost follows what they own.
    for (DisplayObject* o : dead)
        while (o->ownsSomething && o->tweens) finishTween(*o->tweens, o);
    for (const DisplayObject* o : gone) {
        for (auto a = timersByOwner_.find(o); a != timersByOwner_.end(); a = timersByOwner_.find(o)) {
            auto it = timers_.find(a->second);
            if (it != timers_.end()) eraseTimer(it);  // takes its index entry too
            else timersByOwner_.erase(a);
        }
    }
    // Listeners the dead own, wherever they were put: on the stage, a sibling, a parent, an object off
    // the stage, the application. Each live host is visited once, and their keys are free again.
    std::vector<std::shared_ptr<DisplayObject>> hosts;  // held: dropping a handler may free an object
    std::unordered_set<const DisplayObject*> seen;
    for (auto* o : dead) {
        if (!gone.count(o)) continue;
        for (const auto& w : o->listenedOn()) {
            auto h = w.lock();
            if (h && h->alive() && seen.insert(h.get()).second) hosts.push_back(std::move(h));
        }
    }
    for (const auto& h : hosts) h->dropOwnedBy(gone);
    app_.dropOwnedBy(gone);
    if (gone.count(drag_.lock().get())) drag_.reset();
}

bool Runtime::enterGoto() {
    // Once a chain has been cut, every goto is refused until the outermost one returns; otherwise a
    // script that jumps twice would restart the chain at every level on the way back (2^depth runs).
    if (gotoCut_ || gotoDepth_ >= kMaxGotoDepth) {
        if (!gotoCut_) log(LogLevel::Error, "frame scripts jump too deep: chain cut at depth " + std::to_string(kMaxGotoDepth));
        gotoCut_ = true;
        return false;
    }
    ++gotoDepth_;
    return true;
}

void Runtime::leaveGoto() {
    if (--gotoDepth_ == 0) gotoCut_ = false;
}

}  // namespace rt
