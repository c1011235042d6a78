#pragma once
// Things due at exact clock times, in buckets of display frames: bucket k holds what is due after
// frame k-1 and up to frame k. The clock only ever asks for the buckets of the frame it stands on and
// the next one, so no ordering is kept across the whole queue. Within a bucket, entries stay in the
// order they came and are sorted only when one arrives before the last; things armed in the order
// they fall due (the same delay from one callback after another) cost O(1) each.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

// Entry: ordered by operator< (earliest first, then its tie-break).
template <class Entry>
class FrameQueue {
public:
    void push(uint64_t frame, Entry e) {
        if (buckets_.empty() || frame < first_) first_ = frame;
        auto [it, fresh] = buckets_.try_emplace(frame);
        Bucket& b = it->second;
        if (fresh && !spare_.empty()) {
            b.items = std::move(spare_.back());
            spare_.pop_back();
        }
        if (!b.items.empty() && e < b.items.back()) b.sorted = false;
        b.items.push_back(std::move(e));
        ++size_;
    }

    // The earliest entry in the buckets up to `lastFrame`, or null. Stays valid until the next push.
    const Entry* front(uint64_t lastFrame) {
        if (buckets_.empty()) return nullptr;
        for (; first_ <= lastFrame; ++first_) {
            auto it = buckets_.find(first_);
            if (it == buckets_.end()) continue;
            Bucket& b = it->second;
            if (!b.sorted) {
                std::sort(b.items.begin() + static_cast<long>(b.head), b.items.end());
                b.sorted = true;
            }
            return &b.items[b.head];
        }
        return nullptr;
    }

    // Drops the entry front() returned (call it before anything is pushed).
    void pop() {
        auto it = buckets_.find(first_);
        Bucket& b = it->second;
        --size_;
        if (++b.head < b.items.size()) return;
        recycle(std::move(b.items));
        buckets_.erase(it);
    }

    size_t size() const { return size_; }

    // Removes every entry `stale` holds, keeping the order of the rest.
    template <class Pred>
    void dropIf(Pred stale) {
        for (auto it = buckets_.begin(); it != buckets_.end();) {
            Bucket& b = it->second;
            b.items.erase(b.items.begin(), b.items.begin() + static_cast<long>(b.head));
            b.head = 0;
            size_ -= std::erase_if(b.items, stale);
            if (b.items.empty()) {
                recycle(std::move(b.items));
                it = buckets_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void clear() {
        buckets_.clear();
        spare_.clear();
        size_ = 0;
    }

private:
    struct Bucket {
        std::vector<Entry> items;
        size_t head = 0;  // entries before it have been popped
        bool sorted = true;
    };
    // A drained bucket's storage serves a later one, so a steady load allocates nothing per frame.
    void recycle(std::vector<Entry>&& items) {
        if (spare_.size() >= 4) return;
        items.clear();
        spare_.push_back(std::move(items));
    }

    std::unordered_map<uint64_t, Bucket> buckets_;
    uint64_t first_ = 0;  // no bucket lies before this frame
    size_t size_ = 0;
    std::vector<std::vector<Entry>> spare_;
};

}  // namespace rt
