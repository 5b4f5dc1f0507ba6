#pragma once

namespace course::choose {

// The numbers of the right items, both ends included.
struct RightItems {
    int first;
    int last;

    constexpr bool contains(int number) const { return first <= number && number <= last; }
};

constexpr RightItems numberBelow(int bound) {
    return {1, bound - 1};
}
constexpr RightItems only(int number) {
    return {number, number};
}

// When the clicked item plays its own animation.
enum Animates {
    Always,
    Alone,  // always, and every other item goes back to rest
    WhenRight,
};

struct Row {
    int lesson;
    int game;
    int items;
    RightItems right;
    Animates animates;
};

constexpr Row kRows[] = {
    {.lesson = 2, .game = 1, .items = 4, .right = only(2), .animates = Alone},
    {.lesson = 10, .game = 1, .items = 18, .right = numberBelow(11), .animates = Always},
    {.lesson = 18, .game = 1, .items = 11, .right = numberBelow(6), .animates = Always},
    {.lesson = 25, .game = 1, .items = 3, .right = only(1), .animates = Always},
    {.lesson = 35, .game = 1, .items = 4, .right = numberBelow(3), .animates = Always},
    {.lesson = 39, .game = 2, .items = 10, .right = numberBelow(3), .animates = WhenRight},
    {.lesson = 39, .game = 3, .items = 6, .right = numberBelow(6), .animates = WhenRight},
};

}  // namespace course::choose
