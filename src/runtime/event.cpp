#include "runtime/event.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

size_t EventTarget::hashOf(EventType type, std::string_view key) {
    return std::hash<std::string_view>{}(key) * 31 + static_cast<size_t>(type);
}

long EventTarget::find(EventType type, std::string_view key) const {
    auto [a, b] = index_.equal_range(hashOf(type, key));
    for (auto it = a; it != b; ++it) {
        const Listener& l = listeners_[it->second];
        if (!l.removed && l.type == type && l.key == key) return static_cast<long>(it->second);
    }
    return -1;
}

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
    index_.emplace(hashOf(type, key), listeners_.size());
    listeners_.push_back(
        {type, owner != nullptr, false, key, std::make_shared<Handler>(std::move(handler)), owner});
    ++live_[static_cast<int>(type)];
}

void EventTarget::off(EventType type, const std::string& key) {
    long i = find(type, key);
    if (i < 0) return;
    removeAt(static_cast<size_t>(i));
    compactIfIdle();
}

void EventTarget::removeAt(size_t i) {
    Listener& l = listeners_[i];
    if (l.removed) return;
    auto [a, b] = index_.equal_range(hashOf(l.type, l.key));
    for (auto it = a; it != b; ++it)
        if (it->second == i) {
            index_.erase(it);
            break;
        }
    l.removed = true;
    --live_[static_cast<int>(l.type)];
    ++removed_;
}

// Drops the marked listeners once no dispatch walks the list and they are a good share of it, so
// removals stay constant time on average.
void EventTarget::compactIfIdle() {
    if (dispatching_ > 0 || removed_ == 0) return;
    if (removed_ < listeners_.size() && removed_ * 2 < listeners_.size() + 8) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    removed_ = 0;
    index_.clear();
    for (size_t i = 0; i < listeners_.size(); ++i) index_.emplace(hashOf(listeners_[i].type, listeners_[i].key), i);
}

void EventTarget::dispatch(Event& event) {
    if (!hasAny(event.type)) return;
    ++dispatching_;
    // Listeners added by a handler go past `n` and wait for the next dispatch. The list may grow (and
    // move) while a handler runs, so each listener is reached by index; marked ones stay in place
    // until the outermost dispatch of this target has ended.
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
        if (listeners_[i].removed || listeners_[i].type != event.type) continue;
        if (listeners_[i].owned) {
            auto owner = listeners_[i].owner.lock();
            if (!owner || !owner->alive()) continue;
        }
        auto h = listeners_[i].handler;  // keeps the callable alive if the handler removes it
        (*h)(event);
    }
    --dispatching_;
    compactIfIdle();
}

void EventTarget::dropOwnedBy(const std::unordered_set<const DisplayObject*>& owners) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Listener& l = listeners_[i];
        if (l.removed || !l.owned) continue;
        auto o = l.owner.lock();
        if (!o || owners.count(o.get())) removeAt(i);
    }
    compactIfIdle();
}

void EventTarget::clearListeners() {
    if (dispatching_ == 0) {
        listeners_.clear();
        index_.clear();
        live_.fill(0);
        removed_ = 0;
        return;
    }
    for (size_t i = 0; i < listeners_.size(); ++i) removeAt(i);
}

}  // namespace rt
