#pragma once
// A load that an ad network did not fill is asked again after a pause that doubles from the first to
// the longest, and starts again from the first once a load is filled. Asking again at once after
// every failure would be a stream of requests without end against a network that has nothing to
// give, paid for on the phone's data plan.
#include <functional>
#include <string>

#include "runtime/runtime.h"

namespace services {

class RetryBackoff {
public:
    static constexpr double kFirstMs = 1000, kLongestMs = 60000;

    // `what` names the load in the log.
    RetryBackoff(rt::Runtime& rt, std::string what) : rt_(rt), what_(std::move(what)) {}
    ~RetryBackoff() { cancel(); }
    RetryBackoff(const RetryBackoff&) = delete;
    RetryBackoff& operator=(const RetryBackoff&) = delete;

    // Runs `retry` once the pause is over, unless a retry already waits; the next pause is twice as
    // long, up to the longest.
    void later(std::function<void()> retry);
    // A load asked for now makes the waiting retry needless.
    void cancel();
    // A load was filled: the next pause is the first again.
    void filled() { pauseMs_ = kFirstMs; }
    bool pending() const { return timer_ && rt_.timers().timerActive(timer_); }

private:
    rt::Runtime& rt_;
    std::string what_;
    rt::TimerId timer_ = 0;
    double pauseMs_ = kFirstMs;
};

}  // namespace services
