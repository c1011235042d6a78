#pragma once
// Events and listeners subscribed under a key (the handler's name).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
class EventTarget {
public:
    virtual ~EventTarget() = default;

    // Subscribes `handler` under `key`. A second subscription under the same key changes nothing.
    // A listener with an owner is dropped when the owner is destroyed and skipped once it is dead.
    void on(EventType type, const std::string& key, Handler handler,
            const std::shared_ptr<DisplayObject>& owner = nullptr);
    void off(EventType type, const std::string& key);
    bool has(EventType type, const std::string& key) const;
    bool hasAny(EventType type) const;

    // Calls every live listener of `type` in subscription order. The list is copied first, so a
    // handler may subscribe, unsubscribe or destroy objects; a listener removed meanwhile is skipped.
    void dispatch(Event& event);

    // Drops every listener owned by `owner` (called when it is destroyed).
    void dropOwnedBy(const std::unordered_set<const DisplayObject*>& owners);
    void clearListeners() { listeners_.clear(); }

private:
    struct Listener {
        uint64_t id;
        EventType type;
        std::string key;
        std::shared_ptr<Handler> handler;
        std::weak_ptr<DisplayObject> owner;
        bool owned;
    };
    std::vector<Listener> listeners_;
    static uint64_t nextId_;
};

}  // namespace rt
