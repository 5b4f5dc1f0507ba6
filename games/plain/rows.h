#pragma once
#include <string_view>

namespace course::plain {

// No code touches the clips that a row names.
struct Row {
    int lesson;
    int game;
    std::string_view arrow{};
    bool duicuo = false;
};

constexpr Row kRows[] = {
    {.lesson = 9, .game = 3, .duicuo = true},
    {.lesson = 17, .game = 1, .arrow = "箭头_4"},
    {.lesson = 21, .game = 1, .arrow = "箭头_29"},
    {.lesson = 22, .game = 1, .arrow = "箭头_29"},
    {.lesson = 26, .game = 1},
    {.lesson = 26, .game = 4},
    {.lesson = 27, .game = 1, .arrow = "箭头_29", .duicuo = true},
    {.lesson = 39, .game = 4},
};

}  // namespace course::plain
