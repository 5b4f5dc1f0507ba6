#pragma once
#include <cstdint>

namespace course::six_pens {

// Of the pens `a1` to `a6`.
constexpr std::uint32_t kColours[] = {0xFF0000, 0xFFCC00, 0xFF33FF, 0x006600, 0x0033FF, 0x00CCFF};
constexpr int kPens = 6;
constexpr int kPairs = 3;

}  // namespace course::six_pens
