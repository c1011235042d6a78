#include "runtime/runtime.h"

#include <algorithm>
#include <limits>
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
    tweens_.clear();
    app_.clearListeners();
}

void Runtime::addScript(const std::string& className, int frame, FrameScript script) {
    scripts_[className][frame].push_back(std::move(script));
}

void Runtime::runScripts(Clip& clip, int frame) {
    auto cls = scripts_.find(clip.className());
    if (cls == scripts_.end()) return;
    auto fr = cls->second.find(frame);
    if (fr == cls->second.end()) return;
    auto scripts = fr->second;  // a script may add scripts
    // Once a script has moved the clip to another frame (a nested goto, carried out at once), the rest
    // of this frame's scripts do not run: the clip has left the frame, even if it has come back to it
    // meanwhile (that visit ran the frame's scripts itself). A goto to the frame it shows moves nothing.
    const uint64_t entry = clip.frameChanges();
    for (auto& s : scripts) {
        if (!clip.alive() || clip.frameChanges() != entry) return;
        s(clip);
    }
}

std::shared_ptr<Clip> Runtime::create(const std::string& className,
                                      const std::map<std::string, std::string>& childClasses) {
    const ClipDef* def = library_.find(className);
    if (!def) {
        log(LogLevel::Error, "no clip class '" + className + "' in the art");
        return nullptr;
    }
    auto clip = std::make_shared<Clip>(this, def);
    clip->mask = def->mask;
    clip->childClasses = childClasses;
    clip->construct();
    return clip;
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

int64_t Runtime::nextEventTime() const {
    int64_t t = kNever;
    for (const auto& [id, tm] : timers_) t = std::min(t, tm.due);
    for (const auto& tw : tweens_) t = std::min(t, tw->end);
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
                std::vector<std::shared_ptr<TweenState>> ending;
                for (const auto& tw : tweens_)
                    if (tw->end <= now_) ending.push_back(tw);
                for (const auto& tw : ending) {
                    auto it = std::find(tweens_.begin(), tweens_.end(), tw);
                    if (it == tweens_.end()) continue;  // replaced meanwhile
                    tweens_.erase(it);
                    if (tw->target.expired() || !tw->target.lock()->alive()) continue;
                    tw->apply(1);
                    if (tw->onComplete) tw->onComplete();
                }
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
    while (true) {
        TimerId pick = 0;
        int64_t best = kNever;
        for (const auto& [id, tm] : timers_)
            if (tm.due <= now_ && tm.due < best) {
                best = tm.due;
                pick = id;
            }
        if (!pick) return;
        auto it = timers_.find(pick);
        if (it->second.owned) {
            auto o = it->second.owner.lock();
            if (!o || !o->alive()) {
                timers_.erase(it);
                continue;
            }
        }
        std::function<void()> fn;
        if (it->second.period == 0) {
            fn = std::move(it->second.fn);
            timers_.erase(it);  // a one-shot is detached before it fires
        } else {
            it->second.due += it->second.period;  // keeps its phase
            fn = it->second.fn;
        }
        fn();
    }
}

void Runtime::runFrame() {
    // 1. timers
    fireTimersDue();
    // 2. tweens
    auto active = tweens_;
    for (const auto& tw : active) {
        auto it = std::find(tweens_.begin(), tweens_.end(), tw);
        if (it == tweens_.end()) continue;
        auto obj = tw->target.lock();
        if (!obj || !obj->alive()) {
            tweens_.erase(it);
            continue;
        }
        double t = tw->end > tw->start ? double(now_ - tw->start) / double(tw->end - tw->start) : 1;
        if (t >= 1) {
            tweens_.erase(it);
            tw->apply(1);
            if (tw->onComplete) tw->onComplete();
        } else {
            tw->apply(t);
        }
    }
    // 3. timelines: the clips playing when the frame began, top of the tree first
    std::vector<std::weak_ptr<Clip>> playing;
    collectPlaying(*stage_, playing);
    for (const auto& w : playing) {
        auto c = w.lock();
        if (c && c->alive() && c->isPlaying() && c->onStage()) c->advance();
    }
    // 4. per-frame callbacks
    std::vector<std::weak_ptr<DisplayObject>> listening;
    dispatchEnterFrame(*stage_, listening);
    for (const auto& w : listening) {
        auto o = w.lock();
        if (!o || !o->alive()) continue;
        Event e{EventType::EnterFrame, o.get(), o.get()};
        o->dispatch(e);
    }
    // 5. drawing
    if (drawHook) drawHook();
}

void Runtime::collectPlaying(DisplayObject& obj, std::vector<std::weak_ptr<Clip>>& out) {
    if (Clip* c = obj.asClip(); c && c->isPlaying() && c->totalFrames() > 1)
        out.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
    for (const auto& ch : obj.children()) collectPlaying(*ch, out);
}

void Runtime::dispatchEnterFrame(DisplayObject& obj, std::vector<std::weak_ptr<DisplayObject>>& out) {
    if (obj.hasAny(EventType::EnterFrame)) out.push_back(obj.shared_from_this());
    for (const auto& ch : obj.children()) dispatchEnterFrame(*ch, out);
}

// ---- timers ----

// When something armed now with this delay is due. With no delay, from a callback of the instant being
// run, that is the next display frame: a timer or tween that re-arms itself with no delay then runs once
// a frame instead of endlessly within one instant.
int64_t Runtime::dueAfter(int64_t delayUs) const {
    if (delayUs <= 0 && inInstant_) return frameTime(frames_ + 1);
    return now_ + std::max<int64_t>(0, delayUs);
}

TimerId Runtime::setTimeout(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    TimerId id = nextTimer_++;
    if (owner) owner->ownsSomething = true;
    timers_[id] = Timer{dueAfter(toUs(ms)), 0, std::move(fn), owner, owner != nullptr};
    return id;
}

TimerId Runtime::setInterval(double ms, std::function<void()> fn, const std::shared_ptr<DisplayObject>& owner) {
    TimerId id = nextTimer_++;
    int64_t period = std::max<int64_t>(1000, toUs(ms));
    if (owner) owner->ownsSomething = true;
    timers_[id] = Timer{now_ + period, period, std::move(fn), owner, owner != nullptr};
    return id;
}

void Runtime::clearTimer(TimerId id) { timers_.erase(id); }

int Runtime::pendingTimeouts() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const auto& kv) { return kv.second.period == 0; }));
}

// ---- tweens ----

void Runtime::tween(const std::shared_ptr<DisplayObject>& target, std::vector<TweenProp> props, double ms, Ease e,
                    std::function<void()> onComplete) {
    if (!target) return;
    target->ownsSomething = true;
    // Replace the running tweens of these properties of this object.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto& tw = **it;
        if (tw.target.lock() == target) {
            std::erase_if(tw.channels, [&](const TweenState::Channel& c) {
                return std::any_of(props.begin(), props.end(), [&](const TweenProp& p) { return p.prop == c.prop; });
            });
            if (tw.channels.empty()) {
                it = tweens_.erase(it);
                continue;
            }
        }
        ++it;
    }
    auto tw = std::make_shared<TweenState>();
    tw->target = target;
    for (const auto& p : props) tw->channels.push_back({p.prop, getProp(*target, p.prop), p.to});
    tw->start = now_;
    tw->end = dueAfter(toUs(ms));
    tw->ease = e;
    tw->onComplete = std::move(onComplete);
    tweens_.push_back(tw);
}

bool Runtime::tweening(const DisplayObject* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tw) { return tw->target.lock().get() == target; });
}

// ---- pointer input ----

namespace {

bool shapeHit(const DisplayObject& o, Point p) {
    if (!o.visible) return false;
    if (o.ownStageRect().contains(p)) return true;
    for (const auto& c : o.children())
        if (shapeHit(*c, p)) return true;
    return false;
}

// The target inside `o`'s subtree, or null when the point passes through it.
DisplayObject* findTarget(DisplayObject& o, Point p) {
    if (!o.visible) return nullptr;
    if (o.mask && !o.stageTransform().apply(*o.mask).contains(p)) return nullptr;
    if (!o.mouseChildren) return (o.mouseEnabled && shapeHit(o, p)) ? &o : nullptr;
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* t = findTarget(**it, p)) return t;
    if (o.mouseEnabled && o.ownStageRect().contains(p)) return &o;
    return nullptr;
}

}  // namespace

DisplayObject* Runtime::hitTest(Point p) {
    const auto& kids = stage_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* t = findTarget(**it, p)) return t;
    return stage_.get();
}

bool Runtime::handCursorAt(Point p) {
    for (DisplayObject* o = hitTest(p); o; o = o->parent())
        if (o->buttonMode) return true;
    return false;
}

void Runtime::dispatchPointer(EventType type, DisplayObject* target, Point p) {
    // The path is fixed before any handler runs: target, its ancestors, the stage.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->shared_from_this());
    for (const auto& o : path) {
        if (!o->alive()) continue;
        Event e{type, target, o.get(), p};
        o->dispatch(e);
    }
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
    for (auto it = timers_.begin(); it != timers_.end();) {
        auto o = it->second.owner.lock();
        if (it->second.owned && (!o || gone.count(o.get()))) it = timers_.erase(it);
        else ++it;
    }
    std::erase_if(tweens_, [&](const auto& tw) {
        auto o = tw->target.lock();
        return !o || gone.count(o.get());
    });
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
