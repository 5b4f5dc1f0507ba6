#pragma once
// When the next frame is due.
#include <algorithm>
#include <chrono>
#include <optional>

#include "runtime/core/turn.h"

namespace platform {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr auto kPeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / rt::kFramesPerSecond;

    // A clock that was stopped gives the frame now on screen its full time.
    void run(Time now) { due_ = due_.value_or(now + kPeriod); }
    void stop() { due_.reset(); }

    // Nothing while stopped.
    std::optional<std::chrono::milliseconds> timeLeft(Time now) const {
        if (!due_) return std::nullopt;
        return std::chrono::ceil<std::chrono::milliseconds>(std::max(*due_, now) - now);
    }

    // Whether a frame is due. Frames that were missed altogether are not made up for.
    bool takeFrame(Time now) {
        if (!due_ || now < *due_) return false;
        due_ = (now - *due_ < kPeriod ? *due_ : now) + kPeriod;
        return true;
    }

private:
    std::optional<Time> due_;
};

}  // namespace platform
