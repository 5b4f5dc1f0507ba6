/*
 * Blends two colour channels at a time within one 32-bit word, counting shares in 256ths so that a
 * shift does the division.
 */
#pragma once
// Arithmetic on premultiplied 0xAARRGGBB pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

inline constexpr uint32_t kOpaque = 0xFF000000;
inline constexpr uint32_t kWholeShare = 256;

inline uint32_t shareOf(double fraction) {
    return uint32_t(std::lround(std::clamp(fraction, 0.0, 1.0) * kWholeShare));
}

inline uint32_t scaled(uint32_t argb, uint32_t share) {
    return (((argb & 0x00FF00FF) * share >> 8) & 0x00FF00FF) | (((argb >> 8) & 0x00FF00FF) * share & 0xFF00FF00);
}

inline uint32_t over(uint32_t source, uint32_t ground) {
    // An opaque source leaves the ground a share of 256 - 255 = 1, and 255 * 1 >> 8 is 0, so
    // nothing shines through.
    return source + scaled(ground, kWholeShare - (source >> 24));
}

}  // namespace render
