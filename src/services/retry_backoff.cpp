/*
 * Keeps at most one retry waiting and doubles the pause each time one is set: 1, 2, 4, 8, 16, 32,
 * then 60 seconds, where 64 is capped.
 */
#include "services/retry_backoff.h"

#include <algorithm>

#include "runtime/log.h"

namespace services {

void RetryBackoff::later(std::function<void()> retry) {
    if (pending()) return;
    rt::log(rt::LogLevel::Debug, what_ + " not filled: asking again in " +
                                     std::to_string(static_cast<int>(pauseMs_ / 1000)) + " s");
    timer_ = rt_.timers().setTimeout(pauseMs_, [this, retry = std::move(retry)] {
        // Zeroed before the call, because `retry` may come back into cancel or later, which must
        // find nothing waiting.
        timer_ = 0;
        retry();
    });
    pauseMs_ = std::min(pauseMs_ * 2, kLongestMs);
}

void RetryBackoff::cancel() {
    if (timer_) rt_.timers().clearTimer(timer_);
    timer_ = 0;
}

}  // namespace services
