#pragma once
// Events and listeners subscribed under a key (the handler's name).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>

#include "runtime/geometry.h"

namespace rt {

class DisplayObject;

enum class EventType {
    PointerDown,
    PointerUp,
    Click,        // down and up on the same target
    PointerMove,
    EnterFrame,   // once per display frame, after the timelines
    Activate,     // application or stage became active
    Deactivate,   // application went to the background
    KeyDown,
    NetworkChange,
    Invoke,       // the system invoked the application (launch or again)
};
inline constexpr int kEventTypes = static_cast<int>(EventType::Invoke) + 1;

enum class Key { None, Back, Other };

struct Event {
    EventType type;
    DisplayObject* target = nullptr;         // where a pointer event was aimed
    DisplayObject* currentTarget = nullptr;  // whose listener runs now
    Point stage;                             // pointer position in stage coordinates
    Key key = Key::None;
};

using Handler = std::function<void(const Event&)>;

// Something that can be listened to: display objects, the stage, the application.
//
// Listeners live in one list in subscription order, with a hash index of the live ones by (type, key). Removing one takes it out of the index and marks it; marked ones leave the list once no
// dispatch walks it, so a dispatch under way never sees the list move. Every operation is constant
// time (amortised) and a dispatch is linear in the listeners of the target.
class EventTarget {
public:
    EventTarget() = default;
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;
    virtual ~EventTarget() = default;

    // Subscribes `handler` under `key`. A second subscription under the same key changes nothing.
    // A listener with an owner is dropped when the owner is destroyed and skipped once it is dead.
    void on(EventType type, const std::string& key, Handler handler,
            const std::shared_ptr<DisplayObject>& owner = nullptr);
    void off(EventType type, const std::string& key);
    bool has(EventType type, const std::string& key) const { return index_.contains(lookup(type, key)); }
    bool hasAny(EventType type) const { return live_[static_cast<int>(type)] > 0; }

    // Calls every live listener of `type` in subscription order, as the list stood when the dispatch
    // began: a handler may subscribe (the new listener waits for the next dispatch), unsubscribe or
    // destroy objects; a listener removed meanwhile is skipped.
    void dispatch(Event& event);

    // Drops every listener owned by `owner` (called when it is destroyed).
    void dropOwnedBy(const std::unordered_set<const DisplayObject*>& owners);
    void clearListeners();

protected:
    // Told when the count of live listeners of `type` has changed.
    virtual void listenersChanged(EventType) {}

private:
    struct Listener {
        EventType type;
        bool owned;
        bool removed = false;
        std::string key;
        // On the heap, so it stays put while the list grows under a dispatch.
        std::unique_ptr<Handler> handler;
        std::weak_ptr<DisplayObject> owner;
    };
    // The index holds each live listener's position and the hash of its type and key, which is all a
    // growing table reads again. A lookup brings its type, key and hash, and the list it compares at,
    // so the index keeps no pointer of its own (every display object carries one).
    struct Entry {
        uint32_t pos;
        uint32_t hash;
    };
    struct Lookup {
        EventType type;
        std::string_view key;
        uint32_t hash;
        const std::vector<Listener>* list;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(Entry e) const { return e.hash; }
        size_t operator()(const Lookup& k) const { return k.hash; }
    };
    struct Eq {
        using is_transparent = void;
        bool operator()(Entry e, const Lookup& k) const {
            const Listener& l = (*k.list)[e.pos];
            return l.type == k.type && l.key == k.key;
        }
        bool operator()(Entry a, Entry b) const { return a.pos == b.pos; }  // one entry a position
    };
    Lookup lookup(EventType type, std::string_view key) const {
        return {type, key, static_cast<uint32_t>(absl::HashOf(key, type)), &listeners_};
    }
    // Indexes the listener that is or will be at `pos`, unless its type and key are there already.
    bool indexAt(uint32_t pos, EventType type, std::string_view key);
    void remove(Listener& l);
    void compactIfIdle();

    std::vector<Listener> listeners_;  // the live ones and those marked, not yet dropped
    absl::flat_hash_set<Entry, Hash, Eq> index_;  // the live ones
    int dispatching_ = 0;  // dispatches of this target under way
    // Live listeners per type. Last, so that it lies next to what a display object's walks read.
    std::array<uint32_t, kEventTypes> live_{};
};

}  // namespace rt
