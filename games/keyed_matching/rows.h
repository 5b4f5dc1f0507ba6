#pragma once
#include <string_view>

namespace course::keyed_matching {

struct Row {
    int lesson;
    int game;
    int mcItems;
    int ncItems;
    std::string_view artwork{};  // a named clip that no code drives
};

constexpr Row kRows[] = {
    {.lesson = 5, .game = 3, .mcItems = 4, .ncItems = 12, .artwork = "duicuo"},
    {.lesson = 12, .game = 4, .mcItems = 4, .ncItems = 8},
    {.lesson = 26, .game = 3, .mcItems = 2, .ncItems = 8},
};

}  // namespace course::keyed_matching
