/*
 * Holds the single row, lesson 1, whose animation stops on frame 447.
 */
#pragma once

namespace course::plain_si {

struct Row {
    int lesson;
    int stopFrame;
};

constexpr Row kRows[] = {{.lesson = 1, .stopFrame = 447}};

}  // namespace course::plain_si
