/*
 * Opens and closes the close-ups of a room's hotspots by sending a hotspot clip to frame 2 and
 * back to frame 1. When a room enters frame 1, MoveFun1 records each hotspot's number and depth,
 * then clipFun1 reopens the close-up held in MyVar::TopCount or arms the taps. A tap runs open,
 * which marks the hotspot, locks input and finishes 10 ms later; close undoes this and calls
 * clipFun1 again.
 */
#include "rooms/room_clip.h"

#include <string>
#include <string_view>

#include "rooms/room_table.h"
#include "runtime/log.h"
#include "state/my_var.h"

namespace rooms {
namespace {

const char* const kContainerClass = "Symbol1_53";

rt::Clip* hotspot(rt::Clip& room, int num) {
    rt::DisplayObject* o = room.child("m" + std::to_string(num));
    return o ? o->asClip() : nullptr;
}

// The container's close button, a sibling of the room clip.
rt::DisplayObject* closeButton(rt::Clip& room) { return room.parent() ? room.parent()->child("Down_btn") : nullptr; }

// One unset flag keeps the hotspot usable. The list needs at least one entry, as clipFun1 reads
// its last.
bool gated(const HotspotDef& h) {
    for (const char* flag : h.gate)
        if (!state::MyVar::isSet(flag)) return false;
    return true;
}

std::string handlerKey(int num) { return "m" + std::to_string(num) + "_fun1"; }

// Records and resets every hotspot: frame 1, not selected, out of keyboard focus, number and depth.
void MoveFun1(rt::Clip& room, const RoomDef& def) {
    for (const auto& h : def.hotspots) {
        rt::Clip* spot = hotspot(room, h.num);
        if (!spot) {
            rt::log(rt::LogLevel::Error, std::string(def.roomClass) + ": no hotspot m" + std::to_string(h.num));
            continue;
        }
        // On the room's first entry its hotspots have not entered yet, so this goto runs their
        // frame 1 scripts here. It also stops them, as a new clip starts out playing.
        spot->gotoAndStop(1);
        spot->fields["select"] = false;
        spot->tabEnabled = false;
        spot->fields["num"] = h.num;
        spot->fields["ind"] = room.childIndex(spot);
    }
}

// TopCount is the number of the selected hotspot.
void setFun(rt::Clip& room, const RoomDef& def) {
    // Should several be selected, the last in table order wins, the same one setFun1 leaves on
    // top.
    for (const auto& h : def.hotspots)
        if (rt::Clip* spot = hotspot(room, h.num); spot && spot->boolField("select"))
            state::MyVar::TopCount = spot->intField("num");
}

// The selected hotspot goes on top of the room and shows its close-up.
void setFun1(rt::Clip& room, const RoomDef& def) {
    for (const auto& h : def.hotspots)
        if (rt::Clip* spot = hotspot(room, h.num); spot && spot->boolField("select")) {
            room.setChildIndex(spot, room.numChildren() - 1);
            spot->gotoAndStop(2);
        }
}

void open(Navigation& nav, rt::Clip& room, const RoomDef& def, int num) {
    rt::Clip* spot = hotspot(room, num);
    if (!spot || spot->currentFrame() != 1) return;
    // The std::string makes this compare text, not pointers. The refusal leaves the hotspot armed,
    // so a tap works once the ladder flag is set.
    if (def.roomClass == std::string("Symbol2_54") && num == 1 && !state::MyVar::isSet(kMainHighShelfNeeds)) {
        nav.answer().say("The high shelf is out of reach.");
        return;
    }
    spot->off(rt::EventType::Click, handlerKey(num));
    spot->buttonMode = false;
    spot->fields["select"] = true;
    nav.DisabledFunc();
    state::MyVar::HitClip = true;
    auto self = std::static_pointer_cast<rt::Clip>(room.shared_from_this());
    std::weak_ptr<rt::Clip> weak = self;
    // The room may be gone after 10 ms, hence the weak pointer; def is held by reference, so it
    // must outlive the timer.
    room.runtime()->timers().setTimeout(10, [&nav, weak, &def] {
        auto r = weak.lock();
        if (!r) return;
        nav.EnabledFunc();
        nav.showArrows(false, false, false);
        if (auto* b = closeButton(*r)) b->visible = true;
        // TopCount comes first because the goto in setFun1 runs the frame 2 scripts at once, and
        // they then find it set.
        setFun(*r, def);
        setFun1(*r, def);
    }, self);
}

void close(Navigation& nav, rt::Clip& room, bool backToFrame1);

// Reopens the close-up named by TopCount, or arms every hotspot whose gate is still open.
void clipFun1(Navigation& nav, rt::Clip& room, const RoomDef& def) {
    if (state::MyVar::TopCount >= 1) {
        rt::Clip* spot = hotspot(room, state::MyVar::TopCount);
        if (spot) {
            nav.showArrows(false, false, false);
            if (auto* b = closeButton(room)) b->visible = true;
            state::MyVar::HitClip = true;
            room.setChildIndex(spot, room.numChildren() - 1);
            spot->gotoAndStop(2);
            return;
        }
        // A number no hotspot of this room carries: play on with the room closed.
        rt::log(rt::LogLevel::Warn, std::string(def.roomClass) + ": no hotspot m" + std::to_string(state::MyVar::TopCount) +
                                        " to reopen; the room opens closed");
        close(nav, room, true);
        return;
    }
    for (const auto& h : def.hotspots) {
        rt::Clip* spot = hotspot(room, h.num);
        if (!spot) continue;
        if (gated(h)) {
            // Nothing is left to do there: a tap only says so.
            spot->buttonMode = false;
            spot->off(rt::EventType::Click, handlerKey(h.num));
            // The last flag picks the answer: "stick_taken" gives "It is empty now.", while
            // "ladder_hit" gives "Nothing more to do here."
            const bool emptied = std::string_view(h.gate.back()).ends_with("_taken");
            spot->on(rt::EventType::Click, handlerKey(h.num), [&nav, emptied](const rt::Event&) {
                nav.answer().say(emptied ? "It is empty now." : "Nothing more to do here.");
            });
            continue;
        }
        spot->buttonMode = true;
        // The room owns the hotspot and the hotspot its handler, so a strong pointer in there
        // would keep the room alive in a cycle.
        auto owner = std::static_pointer_cast<rt::Clip>(room.shared_from_this());
        std::weak_ptr<rt::Clip> weak = owner;
        int num = h.num;
        spot->on(rt::EventType::Click, handlerKey(num), [&nav, weak, &def, num](const rt::Event&) {
            if (auto r = weak.lock()) open(nav, *r, def, num);
        });
    }
}

void close(Navigation& nav, rt::Clip& room, bool backToFrame1) {
    const RoomDef* def = roomByClass(room.className());
    if (!def) return;
    bool main = def->roomClass == std::string("Symbol2_54");
    nav.showArrows(main ? state::MyVar::key3_hit : true, true, true);
    if (auto* b = closeButton(room)) b->visible = false;
    for (const auto& h : def->hotspots)
        if (rt::Clip* spot = hotspot(room, h.num)) {
            // Raising a hotspot shifted those above it down by one. With m1, m2, m3 at depths 0,
            // 1, 2, opening m1 gives m2, m3, m1; setting m1 back to 0 restores the order.
            room.setChildIndex(spot, spot->intField("ind", room.childIndex(spot)));
            if (backToFrame1) spot->gotoAndStop(1);
        }
    for (const auto& h : def->hotspots)
        if (rt::Clip* spot = hotspot(room, h.num)) spot->fields["select"] = false;
    state::MyVar::HitClip = false;
    // Must be zero before clipFun1 runs, which would otherwise reopen the close-up. It also ends
    // the recursion when clipFun1 calls close for an unknown number.
    state::MyVar::TopCount = 0;
    clipFun1(nav, room, *def);
}

}  // namespace

void RoomClips::endFun(rt::Clip& room) { close(nav_, room, true); }
// A hotspot left off frame 1 may be armed again, but open ignores its taps.
void RoomClips::endFun1(rt::Clip& room) { close(nav_, room, false); }

void RoomClips::registerScripts() {
    rt::Runtime& rt = tl_.runtime();
    // The container: its close button shows only while a close-up is open and closes it 10 ms after a press.
    rt.classes().addScript(kContainerClass, 1, [this](rt::Clip& box) {
        box.stop();
        rt::DisplayObject* back = box.child("Down_btn");
        if (!back) return;
        // This script runs before the room clip placed on the same frame enters, so a room that
        // reopens its close-up can still show the button afterwards.
        back->visible = false;
        back->buttonMode = true;
        back->tabEnabled = false;
        auto owner = std::static_pointer_cast<rt::Clip>(box.shared_from_this());
        std::weak_ptr<rt::Clip> weak = owner;
        back->on(rt::EventType::PointerDown, "dfun", [this, weak](const rt::Event&) {
            auto b = weak.lock();
            if (!b) return;
            tl_.runtime().timers().setTimeout(10, [this, weak] {
                auto c = weak.lock();
                if (!c) return;
                if (auto* btn = c->child("Down_btn")) btn->visible = false;
                if (auto* room = c->child("dor"))
                    if (rt::Clip* r = room->asClip()) endFun(*r);
            }, b);
        });
    });
    for (const auto& def : roomTable()) {
        const RoomDef* d = &def;
        rt.classes().addScript(def.roomClass, 1, [this, d](rt::Clip& room) {
            room.stop();
            // MoveFun1 has to come first: clipFun1 may raise a hotspot, and ind would then record
            // the raised depth.
            MoveFun1(room, *d);
            clipFun1(nav_, room, *d);
        });
    }
}

}  // namespace rooms
