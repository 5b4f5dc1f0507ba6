#pragma once

namespace course::story {

// The frames of the figure clip `ren` that a step button plays.
struct Step {
    int first;
    int last;
};

constexpr int kStepCount = 5;
constexpr Step kSteps[kStepCount] = {
    {.first = 2, .last = 40},    {.first = 41, .last = 89},   {.first = 90, .last = 199},
    {.first = 200, .last = 232}, {.first = 233, .last = 266},
};

}  // namespace course::story
