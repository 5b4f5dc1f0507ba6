/*
 * A compile-time table with one row for each board, keyed by lesson and game, from which a
 * matching game takes its number of pairs.
 */
#pragma once
#include <array>
#include <string_view>

namespace course::matching {

struct Row {
    int lesson;
    int game;
    int pairs;                                  // `mc`k belongs to `nc`k
    // Unused places stay empty views, and a row that names more than six clips needs a larger
    // array.
    std::array<std::string_view, 6> artwork{};  // named clips that no code drives
};

constexpr Row kRows[] = {
    {.lesson = 1, .game = 1, .pairs = 4},
    {.lesson = 6, .game = 1, .pairs = 4, .artwork = {"duimc1", "duimc2", "duimc3", "duimc4", "duimc5", "duimc6"}},
    {.lesson = 11, .game = 1, .pairs = 5},
    {.lesson = 13, .game = 1, .pairs = 4, .artwork = {"duicuo"}},
    {.lesson = 19, .game = 1, .pairs = 5},
    {.lesson = 22, .game = 4, .pairs = 4},
    {.lesson = 29, .game = 1, .pairs = 4, .artwork = {"mmc4"}},
    {.lesson = 32, .game = 1, .pairs = 4},
};

}  // namespace course::matching
