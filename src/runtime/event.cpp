#include "runtime/event.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

size_t EventTarget::hashOf(EventType type, std::string_view key) {
    return std::hash<std::string_view>{}(key) * 31 + static_cast<size_t>(type);
}

namespace {
constexpr uint64_t kEmpty = 0, kErased = 1;
// A slot: the hash's low half, which places it in a table of any size, and the listener's position.
uint64_t slotOf(size_t hash, size_t pos) { return (uint64_t{static_cast<uint32_t>(hash)} << 32) | (pos + 2); }
uint32_t hashIn(uint64_t slot) { return static_cast<uint32_t>(slot >> 32); }
size_t tableFor(size_t entries) {
    size_t size = 16;
    while (size < 2 * (entries + 1)) size *= 2;
    return size;
}
}  // namespace

long EventTarget::find(EventType type, std::string_view key, size_t hash) const {
    if (index_.empty()) return -1;
    const size_t mask = index_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const uint64_t slot = index_[i];
        if (slot == kEmpty) return -1;
        if (slot == kErased || hashIn(slot) != static_cast<uint32_t>(hash)) continue;
        const size_t pos = (slot & 0xffffffffULL) - 2;
        const Listener& l = listeners_[pos];
        if (!l.removed && l.type == type && l.key == key) return static_cast<long>(pos);
    }
}

void EventTarget::indexPlace(uint64_t slot) {
    const size_t mask = index_.size() - 1;
    size_t i = hashIn(slot) & mask;
    while (index_[i] != kEmpty) i = (i + 1) & mask;
    index_[i] = slot;
    ++indexUsed_;
}

void EventTarget::indexRebuild(size_t room) {
    index_.assign(tableFor(room), kEmpty);
    indexUsed_ = 0;
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (!listeners_[i].removed) indexPlace(slotOf(hashOf(listeners_[i].type, listeners_[i].key), i));
}

void EventTarget::indexInsert(size_t hash, size_t pos) {
    if (2 * (indexUsed_ + 1) > index_.size()) {
        // A larger table from the slots alone (the positions stand; removed entries stay behind), so
        // growing reads no listener and hashes no key again.
        std::vector<uint64_t> old(tableFor(listeners_.size() - removed_), kEmpty);
        old.swap(index_);
        indexUsed_ = 0;
        for (uint64_t slot : old)
            if (slot > kErased) indexPlace(slot);
    }
    indexPlace(slotOf(hash, pos));
}

void EventTarget::indexErase(size_t hash, size_t pos) {
    const size_t mask = index_.size() - 1;
    for (size_t i = hash & mask; index_[i] != kEmpty; i = (i + 1) & mask)
        if (index_[i] == slotOf(hash, pos)) {
            index_[i] = kErased;
            return;
        }
}

void EventTarget::on(EventType type, const std::string& key, Handler handler,
                     const std::shared_ptr<DisplayObject>& owner) {
    const size_t hash = hashOf(type, key);
    if (find(type, key, hash) >= 0) return;
    if (owner) {
        owner->ownsSomething = true;
        // Listeners on the application are dropped by the runtime; those on display objects are found
        // through their owner when it is destroyed (its own ones go with it anyway).
        if (auto* host = dynamic_cast<DisplayObject*>(this); host && host != owner.get())
            owner->noteListenerOn(*host);
    }
    listeners_.push_back(
        {type, owner != nullptr, false, key, std::make_unique<Handler>(std::move(handler)), owner});
    indexInsert(hash, listeners_.size() - 1);
    ++live_[static_cast<int>(type)];
    listenersChanged(type);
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
    indexErase(hashOf(l.type, l.key), i);
    l.removed = true;
    --live_[static_cast<int>(l.type)];
    ++removed_;
    listenersChanged(l.type);
}

// Drops the marked listeners once no dispatch walks the list and they are a good share of it, so
// removals stay constant time on average.
void EventTarget::compactIfIdle() {
    if (dispatching_ > 0 || removed_ == 0) return;
    if (removed_ < listeners_.size() && removed_ * 2 < listeners_.size() + 8) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    removed_ = 0;
    indexRebuild(listeners_.size());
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
        // Held by pointer: the list may move under the call, the callable does not.
        Handler* h = listeners_[i].handler.get();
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
        indexUsed_ = 0;
        const auto was = live_;
        live_.fill(0);
        removed_ = 0;
        for (int t = 0; t < kEventTypes; ++t)
            if (was[t] > 0) listenersChanged(static_cast<EventType>(t));
        return;
    }
    for (size_t i = 0; i < listeners_.size(); ++i) removeAt(i);
}

}  // namespace rt
