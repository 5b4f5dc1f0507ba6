/*
 * Describes each drag page by one row: its counts of pieces and targets, their names, the look of
 * the targets, the rule for a right drop and the cursor. The tables are split by how the game
 * identifies and judges a piece. The contract looks its page up here, so a changed count also
 * changes what the page must contain.
 */
#pragma once
#include <string_view>

namespace course::drag {

// What the frame 1 script does to the targets. The drop pass finds them all the same.
enum Targets { Shown, Transparent, Hidden };
// HandThenArrow shows the hand on pick-up and the arrow after the release. Untouched leaves the
// cursor alone in both.
enum Cursor { Untouched, HandThenArrow };
// LastTwoTargets ignores the piece: only the target's number counts.
enum Rule { SameKeyText, SameNumber, LastTwoTargets, SameSymbol };

struct Row {
    int lesson;
    int game;
    int pieces;  // of each prefix
    int targets;
    Targets look = Transparent;
    Rule right = SameKeyText;
    Cursor cursor = Untouched;
    // Each character is a prefix of its own, so "ab" with 2 pieces means a1, a2, b1 and b2.
    std::string_view piecePrefixes = "a";
    std::string_view targetPrefix = "b";
};

// These rows leave `right` at SameKeyText. KeyTextDragGame does not read the field, but the
// contract does.
constexpr Row kKeyTextRows[] = {
    {.lesson = 9, .game = 4, .pieces = 16, .targets = 12, .piecePrefixes = "abcdef", .targetPrefix = "z"},
    {.lesson = 12, .game = 1, .pieces = 16, .targets = 3},
    {.lesson = 12, .game = 2, .pieces = 4, .targets = 4},
    {.lesson = 17, .game = 3, .pieces = 4, .targets = 3},
    {.lesson = 22, .game = 3, .pieces = 8, .targets = 4},
    {.lesson = 26, .game = 2, .pieces = 16, .targets = 12},
    {.lesson = 30, .game = 2, .pieces = 4, .targets = 4},
    {.lesson = 34, .game = 1, .pieces = 3, .targets = 3},
};

constexpr Row kPositionRows[] = {
    {.lesson = 3, .game = 1, .pieces = 3, .targets = 3, .look = Shown, .right = SameNumber},
    {.lesson = 9, .game = 1, .pieces = 4, .targets = 4, .right = SameNumber, .cursor = HandThenArrow},
    {.lesson = 9, .game = 2, .pieces = 1, .targets = 3, .look = Shown, .right = SameNumber, .cursor = HandThenArrow},
    {.lesson = 15, .game = 1, .pieces = 4, .targets = 4, .right = SameNumber},
    {.lesson = 24, .game = 1, .pieces = 4, .targets = 4, .look = Shown, .right = LastTwoTargets},
    {.lesson = 31, .game = 1, .pieces = 3, .targets = 3, .right = SameNumber},
    {.lesson = 37, .game = 1, .pieces = 5, .targets = 4, .look = Shown, .right = SameKeyText},
    {.lesson = 38, .game = 1, .pieces = 3, .targets = 3, .right = SameNumber},
};

constexpr Row kSymbolRows[] = {
    {.lesson = 5, .game = 2, .pieces = 6, .targets = 6, .look = Hidden, .right = SameSymbol, .cursor = HandThenArrow},
};

}  // namespace course::drag
