#include "runtime/runtime.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/flag_scope.h"

namespace rt {

namespace {
std::shared_ptr<DisplayObject> makeStage(Runtime* rt) {
    auto stage = std::make_shared<DisplayObject>(rt);
    stage->name = "stage";
    stage->look = Look{Rect{0, 0, Runtime::kStageWidth, Runtime::kStageHeight}};
    return stage;
}
}  // namespace

Runtime::Runtime(const ClipLibrary& library)
    : library_(library),
      stage_(makeStage(this)),
      classes_(*this, library),
      timers_(clock_),
      tweens_(clock_),
      input_(*stage_) {}

Runtime::~Runtime() {
    // Everything on the stage dies with the runtime: its listeners go (breaking cycles through handlers
    // that hold their objects), and an object kept elsewhere is dead, so a later destroy() of it does
    // not reach this runtime. Listeners and timers may hold references into the tree; drop them too.
    stage_->destroy();
    timers_.clear();
    tweens_.clear();
    app_.clearListeners();
}

// ---- clock ----

void Runtime::advance(double ms) { advanceTo(clock_.now + Clock::toUs(ms)); }

void Runtime::advanceTo(int64_t target) {
    advanceUntil([] { return false; }, (target - clock_.now) / 1000.0);
}

// Nothing is due before the frame the clock stands on, and whatever is due by the next frame is in its
// bucket or the current one: the loop needs no later time, since that frame comes first anyway.
bool Runtime::advanceUntil(const std::function<bool()>& done, double maxMs) {
    const int64_t target = clock_.now + Clock::toUs(maxMs);
    if (done()) return true;
    while (true) {
        int64_t tf = Clock::frameTime(clock_.frames + 1);
        int64_t te = std::min(timers_.nextDue(), tweens_.nextEnd());
        int64_t t = std::min(tf, te);
        if (t > target) break;
        clock_.now = std::max(clock_.now, t);
        {
            FlagScope instant(clock_.inInstant);  // callbacks run from here arm zero delays for the next frame
            if (te < tf) {
                // Between frames: timers and tween ends at their exact time.
                timers_.fireDue();
                tweens_.endDue();
            } else {
                ++clock_.frames;
                runFrame();
            }
        }
        if (done()) return true;
    }
    clock_.now = target;
    return done();
}

void Runtime::runFrame() {
    // 1. timers
    timers_.fireDue();
    // 2. tweens
    tweens_.step();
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
    // 5. sounds
    sounds_.frame();
    // 6. drawing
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
    input_.dropDeadDrag();
    if (gone.empty()) return;
    sounds_.objectsDestroyed(gone);
    // Timers and tweens of the dead, found through their indexes and lists: the cost follows what they own.
    for (DisplayObject* o : dead) tweens_.finishAllOf(*o);
    timers_.cancelOwnedBy(gone);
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
    input_.dropDeadDrag();
}

}  // namespace rt
