#pragma once

namespace course::plain {

struct Row {
    int lesson;
    int game;
};

constexpr Row kRows[] = {
    {.lesson = 9, .game = 3},  {.lesson = 17, .game = 1}, {.lesson = 21, .game = 1}, {.lesson = 22, .game = 1},
    {.lesson = 26, .game = 1}, {.lesson = 26, .game = 4}, {.lesson = 27, .game = 1}, {.lesson = 39, .game = 4},
};

}  // namespace course::plain
