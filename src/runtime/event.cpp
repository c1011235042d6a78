#include "runtime/event.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

uint64_t EventTarget::nextId_ = 1;

void EventTarget::on(EventType type, const std::string& key, Handler handler,
                     const std::shared_ptr<DisplayObject>& owner) {
    if (has(type, key)) return;
    if (owner) {
        owner->ownsSomething = true;
        // Listeners on the application are dropped by the runtime; those on display objects are found
        // through their owner when it is destroyed (its own ones go with it anyway).
        if (auto* host = dynamic_cast<DisplayObject*>(this); host && host != owner.get())
            owner->noteListenerOn(*host);
    }
    listeners_.push_back({nextId_++, type, key, std::make_shared<Handler>(std::move(handler)), owner,
                          owner != nullptr});
}

void EventTarget::off(EventType type, const std::string& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool EventTarget::has(EventType type, const std::string& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool EventTarget::hasAny(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

void EventTarget::dispatch(Event& event) {
    std::vector<Listener> snapshot;
    for (const auto& l : listeners_)
        if (l.type == event.type) snapshot.push_back(l);
    for (const auto& l : snapshot) {
        bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                      [&](const Listener& cur) { return cur.id == l.id; });
        if (!stillThere) continue;
        if (l.owned) {
            auto owner = l.owner.lock();
            if (!owner || !owner->alive()) continue;
        }
        auto handler = l.handler;  // keeps the callable alive while it runs
        (*handler)(event);
    }
}

void EventTarget::dropOwnedBy(const std::unordered_set<const DisplayObject*>& owners) {
    std::erase_if(listeners_, [&](const Listener& l) {
        if (!l.owned) return false;
        auto o = l.owner.lock();
        return !o || owners.count(o.get());
    });
}

}  // namespace rt
