#pragma once

namespace course::drawing_board {

struct Row {
    int lesson;
    int game;
    int width;           // of the ink
    bool clears = true;  // it has `clear_btn` and `allClear_btn`
    int texts = 0;       // the letters and syllables printed on the page
};

constexpr Row kRows[] = {
    {.lesson = 5, .game = 1, .width = 3, .clears = false},
    {.lesson = 7, .game = 1, .width = 6},
    {.lesson = 12, .game = 3, .width = 3, .texts = 8},
    {.lesson = 17, .game = 2, .width = 6, .texts = 15},
    {.lesson = 17, .game = 4, .width = 3, .texts = 4},
    {.lesson = 22, .game = 2, .width = 6, .texts = 12},
    {.lesson = 28, .game = 1, .width = 6},
    {.lesson = 30, .game = 1, .width = 3, .texts = 6},
    {.lesson = 33, .game = 1, .width = 10},
    {.lesson = 34, .game = 2, .width = 3, .texts = 8},
    {.lesson = 39, .game = 1, .width = 3, .texts = 6},
};

// The board of `shu2`, in every lesson.
constexpr Row kWritingRow = {.lesson = 10, .game = 0, .width = 10};

}  // namespace course::drawing_board
