// The templates of the close-up clips. Every kind (pick-up, opener, target, chained) runs as one flow:
// a row of steps, each waiting on a frame for its flag, then the pick-up on the last step's end.
//   waiting frame: stop; flag set: straight to the step's end; otherwise show the marks and, for a
//                  step done by a press, arm cc (the press sets the flag, then plays or shows the end);
//   lock frame:    take the input lock;
//   release frame: free it (or close the close-up, or hand the kept tool back);
//   pick-up frame: stop; the item child waits unless taken.
#include "closeups/closeup_clips.h"

#include <memory>
#include <string>

#include "closeups/room_looks.h"
#include "rooms/room_table.h"
#include "runtime/log.h"
#include "state/my_var.h"

namespace closeups {
namespace {

// What a release frame does: free the input; free it and close the close-up; hand the kept tool back.
enum class Release { Unlock, UnlockAndClose, HandBack };
// How the item is taken: a click, or the counted battery on pointer down.
enum class Take { Click, CountedDown };

struct Stage {
    Step step;
    Release does = Release::Unlock;
};

struct Flow {
    const char* cls;
    std::vector<Stage> stages;
    int pickupFrame;
    Item item;
    Take take = Take::Click;
    const char* after = nullptr;  // label shown once the item is taken
};
using FlowPtr = std::shared_ptr<const Flow>;

void setFlag(const char* flag) {
    if (bool* f = state::MyVar::flag(flag)) *f = true;
    else rt::log(rt::LogLevel::Error, std::string("close-up clips: no flag '") + flag + "'");
}

// A named child of the clip on its present frame; a missing one is skipped with a log line.
rt::DisplayObject* part(rt::Clip& c, const char* name) {
    rt::DisplayObject* o = c.child(name);
    if (!o)
        rt::log(rt::LogLevel::Warn, "close-up clip '" + c.className() + "': no child '" + name + "' on frame " +
                                        std::to_string(c.currentFrame()) + "; skipped");
    return o;
}

std::weak_ptr<rt::Clip> weakOf(rt::Clip& c) { return std::static_pointer_cast<rt::Clip>(c.shared_from_this()); }

// The pick-up: the taken flag set, the thing gone from the scene, the item given (a counted item
// only counts up when one is held already).
void takeItem(const Calls& calls, rt::DisplayObject& thing, const Item& item, rt::EventType type, const std::string& key) {
    setFlag(item.taken);
    thing.buttonMode = false;
    if (item.removes) calls.bar.Splicefun(item.removes);
    thing.visible = false;
    thing.off(type, key);
    if (inventory::counterOf(item.id)) calls.counted.takeUnit(item.id, thing);
    else calls.bar.subtakeInv(item.id);
}

void armPickup(const Calls& calls, rt::Clip& clip, const FlowPtr& f) {
    const Item& item = f->item;
    rt::DisplayObject* thing = part(clip, item.child);
    if (!thing) return;
    thing->tabEnabled = false;
    if (state::MyVar::isSet(item.taken)) {
        thing->visible = false;
        if (f->after) clip.gotoAndStop(f->after);
        return;
    }
    thing->buttonMode = true;
    const rt::EventType type = f->take == Take::Click ? rt::EventType::Click : rt::EventType::PointerDown;
    const std::string key = std::string(item.child) + "Fun";
    auto weak = weakOf(clip);
    thing->on(type, key, [&calls, f, type, key, weak](const rt::Event& e) {
        if (!e.currentTarget) return;
        takeItem(calls, *e.currentTarget, f->item, type, key);
        if (f->after)
            if (auto c = weak.lock(); c && c->alive()) c->gotoAndStop(f->after);
    });
}

bool done(const Step& st) { return state::MyVar::isSet(st.flag) && (!st.also || state::MyVar::isSet(st.also)); }

void waitFor(rt::Clip& c, const FlowPtr& f, const Stage& s) {
    c.stop();
    if (done(s.step)) {
        c.gotoAndStop(s.step.end);
        return;
    }
    for (const Mark& m : s.step.marks)
        if (rt::DisplayObject* d = part(c, m.child)) d->visible = state::MyVar::isSet(m.flag);
    if (s.step.by != By::Press) return;
    rt::DisplayObject* cc = part(c, s.step.press);
    if (!cc) return;
    cc->tabEnabled = false;
    cc->buttonMode = true;
    auto weak = weakOf(c);
    const Step* st = &s.step;  // lives in f, which the handler holds
    cc->on(rt::EventType::Click, "ccFun", [f, st, weak](const rt::Event& e) {
        auto clip = weak.lock();
        if (!clip || !clip->alive()) return;
        setFlag(st->flag);
        if (e.currentTarget) {
            e.currentTarget->buttonMode = false;
            e.currentTarget->off(rt::EventType::Click, "ccFun");
        }
        if (st->lock) clip->gotoAndPlay(st->lock);
        else clip->gotoAndStop(st->end);
    });
}

void release(const Calls& calls, rt::Clip& c, Release does) {
    switch (does) {
        case Release::Unlock: calls.nav.EnabledFunc(); break;
        case Release::HandBack: calls.drag.allhidefun(); break;
        case Release::UnlockAndClose: {
            calls.nav.EnabledFunc();
            // The clip sits in its hotspot, which sits in the room clip.
            rt::DisplayObject* room = c.parent() ? c.parent()->parent() : nullptr;
            if (rt::Clip* r = room ? room->asClip() : nullptr) calls.rooms.endFun(*r);
            else rt::log(rt::LogLevel::Warn, "close-up clip '" + c.className() + "': no room clip to close");
            break;
        }
    }
}

void registerFlow(rt::Runtime& rt, const Calls& calls, const FlowPtr& f) {
    for (const Stage& s : f->stages) {
        const Stage* sp = &s;
        rt.addScript(f->cls, s.step.wait, [f, sp](rt::Clip& c) { waitFor(c, f, *sp); });
        if (s.step.lock) rt.addScript(f->cls, s.step.lock, [&calls](rt::Clip&) { calls.nav.DisabledFunc(); });
        if (s.step.release)
            rt.addScript(f->cls, s.step.release, [&calls, does = s.does](rt::Clip& c) { release(calls, c, does); });
    }
    rt.addScript(f->cls, f->pickupFrame, [&calls, f](rt::Clip& c) {
        c.stop();
        if (f->item.child) armPickup(calls, c, f);
    });
}

void armThings(const Calls& calls, rt::Clip& c, const std::vector<Item>& items) {
    for (const Item& item : items) {
        rt::DisplayObject* thing = part(c, item.child);
        if (!thing) continue;
        thing->tabEnabled = false;
        if (state::MyVar::isSet(item.taken)) {
            thing->visible = false;
            continue;
        }
        thing->buttonMode = true;
        const std::string key = std::string(item.child) + "Fun";
        thing->on(rt::EventType::Click, key, [&calls, item, key](const rt::Event& e) {
            if (e.currentTarget) takeItem(calls, *e.currentTarget, item, rt::EventType::Click, key);
        });
    }
}

// The pick-ups lying in the room of "main", beside its hotspots.
void registerRoomPickups(rt::Runtime& rt, const Calls& calls) {
    std::vector<Item> items;
    for (const auto& p : rooms::kMainPickups) items.push_back({p.child, p.taken, p.item});
    rt.addScript("Symbol2_54", 1, [&calls, items](rt::Clip& room) { armThings(calls, room, items); });
}

Release releaseOf(Variant v) {
    switch (v) {
        case Variant::Closing: return Release::UnlockAndClose;
        case Variant::KeptTool: return Release::HandBack;
        default: return Release::Unlock;
    }
}

}  // namespace

void CloseupClips::registerScripts() {
    rt::Runtime& rt = rt_;
    const Calls& calls = calls_;
    for (const auto& p : pickupClips()) registerFlow(rt, calls, std::make_shared<const Flow>(Flow{p.cls, {}, 1, p.item}));
    for (const auto& o : openerClips())
        registerFlow(rt, calls, std::make_shared<const Flow>(
                              Flow{o.cls, {{{1, o.open, By::Press, 2, o.release, o.opened}}}, o.opened, o.item}));
    for (const auto& t : targetClips()) {
        Stage s{{1, t.hit, By::Rule, 2, t.release, t.opened, "cc", nullptr, t.marks}, releaseOf(t.variant)};
        registerFlow(rt, calls, std::make_shared<const Flow>(
                              Flow{t.cls, {s}, t.opened, t.reward,
                                   t.variant == Variant::Counted ? Take::CountedDown : Take::Click,
                                   t.variant == Variant::ThenA5 ? "a5" : nullptr}));
    }
    for (const auto& ch : chainedClips()) registerChained(ch);
    for (const auto& ch : pageClips()) registerChained(ch);
    for (const auto& m : seenMarkers()) {
        const char* flag = m.flag;
        rt.addScript(m.cls, m.setAt, [flag](rt::Clip&) { setFlag(flag); });
        rt.addScript(m.cls, m.stopAt, [](rt::Clip& c) { c.stop(); });
    }
    registerRoomPickups(rt, calls);
    registerRoomLooks(rt);
}

void CloseupClips::armPickups(rt::Clip& c, const std::vector<Item>& items) const { armThings(calls_, c, items); }

void CloseupClips::registerChained(const ChainedClip& ch) {
    Flow f{ch.cls, {}, ch.steps.empty() ? 1 : ch.steps.back().end, ch.item};
    for (const Step& st : ch.steps) f.stages.push_back({st});
    registerFlow(rt_, calls_, std::make_shared<const Flow>(std::move(f)));
}

}  // namespace closeups
