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
// Listeners live in one list in subscription order, with an index by (type, key). Removing one marks
// it and the list is compacted later, so a dispatch under way never sees the list move; every
// operation is constant time (amortised) and a dispatch is linear in the listeners of the target.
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
    bool has(EventType type, const std::string& key) const { return find(type, key) >= 0; }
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
        // On the heap, so it stays put while the list grows; a marked listener keeps it until the list
        // is compacted, which waits for every dispatch of the target to end.
        std::unique_ptr<Handler> handler;
        std::weak_ptr<DisplayObject> owner;
    };
    static size_t hashOf(EventType type, std::string_view key);
    long find(EventType type, std::string_view key) const { return find(type, key, hashOf(type, key)); }
    long find(EventType type, std::string_view key, size_t hash) const;  // the live listener's index, or -1
    void removeAt(size_t i);
    void compactIfIdle();
    // The index: open addressing over one flat array, each slot the hash's low half and a position in
    // listeners_ plus 2 (0 empty, 1 a removed entry), so a lookup reads a listener only on a likely match.
    void indexInsert(size_t hash, size_t pos);
    void indexPlace(uint64_t slot);
    void indexErase(size_t hash, size_t pos);
    void indexRebuild(size_t room);

    std::vector<Listener> listeners_;
    std::vector<uint64_t> index_;  // slots; a power of two in size, at most half full
    size_t indexUsed_ = 0;         // slots not empty (removed entries count until the next rebuild)
    size_t removed_ = 0;           // marked, not yet compacted away
    int dispatching_ = 0;          // dispatches of this target under way
    // Live listeners per type. Last, so that it lies next to what a display object's walks read.
    std::array<uint32_t, kEventTypes> live_{};
};

}  // namespace rt
