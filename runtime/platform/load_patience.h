#pragma once
// Most loads end within a few milliseconds, and a loading indicator shown for that long is a flash. So the screen
// stays as it is for the first moments of a load, and shows the indicator only for one that takes longer.
#include <chrono>
#include <optional>

namespace platform {

class LoadPatience {
public:
    using Time = std::chrono::steady_clock::time_point;

    // To be asked after every turn.
    bool holdsScreen(bool loading, Time now) {
        began_ = loading ? std::optional(began_.value_or(now)) : std::nullopt;
        return began_ && now - *began_ < kPatience;
    }

private:
    static constexpr std::chrono::milliseconds kPatience{100};

    std::optional<Time> began_;
};

}  // namespace platform
