#pragma once
// The runtime's one virtual clock: the time, the display frames run so far, and whether the callbacks
// of one instant are running. The runtime moves it; timers and tweens read it to know when things fall due.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace rt {

struct Clock {
    static constexpr int kFrameRate = 24;  // display frames per second of clock time
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

    int64_t now = 0;         // microseconds
    uint64_t frames = 0;     // display frames run so far
    bool inInstant = false;  // the timers, tweens and frame of one instant are running

    static int64_t toUs(double ms) { return static_cast<int64_t>(ms * 1000.0 + 0.5); }
    static int64_t frameTime(uint64_t n) { return static_cast<int64_t>(n * 1000000ULL / kFrameRate); }
    // The first display frame at or after clock time `us` (the inverse of frameTime, rounded up).
    static uint64_t frameAt(int64_t us) {
        if (us <= 0) return 0;
        // Whole seconds apart from the rest, so a far due time does not overflow.
        const int64_t s = us / 1000000, rest = us % 1000000;
        return static_cast<uint64_t>(s * kFrameRate + (rest * kFrameRate + 999999) / 1000000);
    }
    // When something armed now with this delay is due. With no delay, from a callback of the instant
    // being run, that is the next display frame: a timer or tween that re-arms itself with no delay
    // then runs once a frame instead of endlessly within one instant.
    int64_t dueAfter(int64_t delayUs) const {
        if (delayUs <= 0 && inInstant) return frameTime(frames + 1);
        return now + std::max<int64_t>(0, delayUs);
    }
};

}  // namespace rt
