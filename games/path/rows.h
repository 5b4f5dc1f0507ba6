#pragma once
// Each of the two path games has one page, so their tables are a few numbers.

namespace course::path {

// Connect the points: `a0` to `a12`, with the segment `l`N leading up to `a`N.
constexpr int kLastDot = 12;

// The judged path: `a1` to `a4` lie on it, each with its segment, and the points after them are distractors.
constexpr int kLastOnPath = 4;
constexpr int kLastDistractor = 6;

}  // namespace course::path
