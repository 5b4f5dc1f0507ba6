#pragma once
// One turn of the player. The program and the headless player differ only in where a Turn comes from.
#include <vector>

#include "runtime/core/geometry.h"

namespace rt {

class Stage;

inline constexpr int kFramesPerSecond = 24;

struct PointerInput {
    enum class Kind { Move, Press, Release };
    Kind kind = Kind::Move;
    Point at;  // stage coordinates; may lie outside the stage
};

// What has happened since the last turn.
struct Turn {
    bool frameDue = false;
    std::vector<PointerInput> pointer{};
    std::vector<int> endedVoices{};
    bool loadsFinished = false;
};

// Returns whether something shown may have changed; the caller draws before the next turn.
[[nodiscard]] bool takeTurn(Stage& stage, const Turn& turn);

}  // namespace rt
