#pragma once
#include <array>

namespace course::colouring {

enum class Rule {
    ByGroup,   // consecutive areas form groups, and group g takes colour g
    ByArea,    // an area is right or wrong whatever the colour
    ByNumber,  // an area's key text is the number of its colour
};

struct Areas {
    int first = 0;
    int last = 0;

    constexpr bool has(int area) const { return first <= area && area <= last; }
};

struct Row {
    int lesson;
    int game;
    int colours;
    int areas;
    Rule rule;
    std::array<int, 4> groupSizes{};  // ByGroup
    Areas right{};                    // ByArea

    constexpr int groupOf(int area) const {
        int group = 0;
        for (int last = 0; last < area; ++group) last += groupSizes.at(group);
        return group;
    }
};

constexpr Row kRows[] = {
    {.lesson = 1, .game = 2, .colours = 3, .areas = 9, .rule = Rule::ByGroup, .groupSizes = {3, 3, 3}},
    {.lesson = 8, .game = 1, .colours = 3, .areas = 6, .rule = Rule::ByArea, .right = {3, 3}},
    {.lesson = 17, .game = 5, .colours = 3, .areas = 8, .rule = Rule::ByArea, .right = {1, 4}},
    {.lesson = 23, .game = 1, .colours = 4, .areas = 10, .rule = Rule::ByGroup, .groupSizes = {3, 2, 3, 2}},
    {.lesson = 30, .game = 3, .colours = 3, .areas = 14, .rule = Rule::ByNumber},
};

}  // namespace course::colouring
