#pragma once

namespace course::matching {

struct Row {
    int lesson;
    int game;
    int pairs;  // `mc`k belongs to `nc`k
};

constexpr Row kRows[] = {
    {.lesson = 1, .game = 1, .pairs = 4},  {.lesson = 6, .game = 1, .pairs = 4},  {.lesson = 11, .game = 1, .pairs = 5},
    {.lesson = 13, .game = 1, .pairs = 4}, {.lesson = 19, .game = 1, .pairs = 5}, {.lesson = 22, .game = 4, .pairs = 4},
    {.lesson = 29, .game = 1, .pairs = 4}, {.lesson = 32, .game = 1, .pairs = 4},
};

}  // namespace course::matching
