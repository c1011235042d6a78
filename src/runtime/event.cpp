#include "runtime/event.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

void EventTarget::on(EventType type, const std::string& key, Handler handler,
                     const std::shared_ptr<DisplayObject>& owner) {
    if (!indexAt(static_cast<uint32_t>(listeners_.size()), type, key)) return;
    // Its listener follows at once, at the position the entry holds.
    listeners_.push_back(
        {type, owner != nullptr, false, key, std::make_unique<Handler>(std::move(handler)), owner});
    if (owner) {
        owner->ownsSomething = true;
        // Listeners on the application are dropped by the runtime; those on display objects are found
        // through their owner when it is destroyed (its own ones go with it anyway).
        if (auto* host = dynamic_cast<DisplayObject*>(this); host && host != owner.get())
            owner->noteListenerOn(*host);
    }
    ++live_[static_cast<int>(type)];
    listenersChanged(type);
}

// One hash and one probe: the entry is made in place only when the key is not there.
bool EventTarget::indexAt(uint32_t pos, EventType type, std::string_view key) {
    const Lookup k = lookup(type, key);
    bool fresh = false;
    index_.lazy_emplace(k, [&](const auto& make) {
        fresh = true;
        make(Entry{pos, k.hash});
    });
    return fresh;
}

void EventTarget::off(EventType type, const std::string& key) {
    auto it = index_.find(lookup(type, key));
    if (it == index_.end()) return;
    remove(listeners_[it->pos]);
    compactIfIdle();
}

void EventTarget::remove(Listener& l) {
    if (l.removed) return;
    index_.erase(lookup(l.type, l.key));
    l.removed = true;
    --live_[static_cast<int>(l.type)];
    listenersChanged(l.type);
}

// Drops the marked listeners once no dispatch walks the list and they are a good share of it, so
// removals stay constant time on average; the index is made again with the new positions.
void EventTarget::compactIfIdle() {
    const size_t removed = listeners_.size() - index_.size();
    if (dispatching_ > 0 || removed == 0) return;
    if (removed < listeners_.size() && removed * 2 < listeners_.size() + 8) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    index_.clear();
    index_.reserve(listeners_.size());
    for (size_t i = 0; i < listeners_.size(); ++i)
        indexAt(static_cast<uint32_t>(i), listeners_[i].type, listeners_[i].key);
}

void EventTarget::dispatch(Event& event) {
    if (!hasAny(event.type)) return;
    ++dispatching_;
    // Listeners added by a handler go past `n` and wait for the next dispatch; the ones before stay
    // put, and a marked one stays in the list until the outermost dispatch of this target has ended.
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
        Listener& l = listeners_[i];
        if (l.removed || l.type != event.type) continue;
        if (l.owned) {
            auto owner = l.owner.lock();
            if (!owner || !owner->alive()) continue;
        }
        Handler* h = l.handler.get();  // the list may move under the call, the callable does not
        (*h)(event);
    }
    --dispatching_;
    compactIfIdle();
}

void EventTarget::dropOwnedBy(const std::unordered_set<const DisplayObject*>& owners) {
    for (Listener& l : listeners_) {
        if (l.removed || !l.owned) continue;
        auto o = l.owner.lock();
        if (!o || owners.count(o.get())) remove(l);
    }
    compactIfIdle();
}

void EventTarget::clearListeners() {
    if (dispatching_ == 0) {
        index_.clear();
        listeners_.clear();
        const auto was = live_;
        live_.fill(0);
        for (int t = 0; t < kEventTypes; ++t)
            if (was[t] > 0) listenersChanged(static_cast<EventType>(t));
        return;
    }
    for (Listener& l : listeners_) remove(l);
}

}  // namespace rt
