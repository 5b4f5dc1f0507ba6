/*
 * Lists the frame on which the blending animation stops, by lesson.
 */
#pragma once

namespace course::pin {

// Rows ascend by lesson without duplicates; gaps are allowed, as for lessons 3 to 5.
struct Row {
    int lesson;
    // Pin halts here, and the contract demands at least this many frames: lesson 2 needs 681 or
    // more.
    int stopFrame;
};

// A lesson without a row runs one whose length suits it.
constexpr Row kRows[] = {
    {.lesson = 2, .stopFrame = 681},  {.lesson = 6, .stopFrame = 452},  {.lesson = 7, .stopFrame = 594},
    {.lesson = 8, .stopFrame = 613},  {.lesson = 10, .stopFrame = 566}, {.lesson = 11, .stopFrame = 513},
    {.lesson = 14, .stopFrame = 442}, {.lesson = 15, .stopFrame = 531}, {.lesson = 16, .stopFrame = 481},
    {.lesson = 18, .stopFrame = 443}, {.lesson = 19, .stopFrame = 511}, {.lesson = 23, .stopFrame = 462},
    {.lesson = 24, .stopFrame = 458}, {.lesson = 25, .stopFrame = 476}, {.lesson = 27, .stopFrame = 430},
    {.lesson = 28, .stopFrame = 640}, {.lesson = 29, .stopFrame = 450}, {.lesson = 31, .stopFrame = 404},
    {.lesson = 32, .stopFrame = 419}, {.lesson = 35, .stopFrame = 393}, {.lesson = 36, .stopFrame = 415},
    {.lesson = 38, .stopFrame = 352},
};

}  // namespace course::pin
