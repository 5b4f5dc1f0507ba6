/*
 * Draws a transformed image by walking the output pixels, taking each one back into the image and
 * mixing the four image pixels round that place. A row's start is worked out from the row number
 * alone and then stepped in whole fixed-point numbers, so the result doesn't depend on where the
 * box begins. Clear places and groups of four equal pixels skip most of the arithmetic.
 */
#include "runtime/render/warp.h"

#include <cmath>

#include "runtime/render/pixel.h"

namespace render {
namespace {

// Places in the image are fixed-point numbers, so a pixel comes out the same whichever box it is drawn in.
constexpr int kFractionBits = 20;

// The clamp keeps the product near 1e14, which leaves room in 64 bits for the steps across a row.
int64_t fixed(double v) {
    constexpr double kFar = 1e8;
    return std::llround(std::clamp(v, -kFar, kFar) * (1 << kFractionBits));
}

// The top eight bits of the fraction: 0.25 is 262144 and gives 64, while -0.25 gives 192, counted
// up from -1.
uint32_t fractionOf(int64_t v) {
    return uint32_t(v >> (kFractionBits - 8)) & 0xFF;
}

// Mixes two channels in one multiplication; the masks leave eight free bits above each channel for
// its product to grow into.
uint32_t between(uint32_t a, uint32_t b, uint32_t share) {
    const auto mix = [=](int shift) {
        return (a >> shift & 0x00FF00FF) * (kWholeShare - share) + (b >> shift & 0x00FF00FF) * share;
    };
    return (mix(0) >> 8 & 0x00FF00FF) | (mix(8) & 0xFF00FF00);
}

}  // namespace

void drawWarped(const Canvas& canvas, const Canvas& image, const rt::Matrix& place, double alpha) {
    // From the middle of an output pixel to the top left of the four image pixels round it.
    const rt::Matrix back = rt::Matrix{.tx = -0.5, .ty = -0.5} * place.inverted() * rt::Matrix{.tx = 0.5, .ty = 0.5};
    const int64_t du = fixed(back.a), dv = fixed(back.b);
    const int64_t width = image.box().width(), height = image.box().height();
    const uint32_t* const pixels = image.pixel(0, 0);
    const ptrdiff_t pitch = image.pixel(0, 1) - pixels;
    const auto orClear = [=](int64_t x, int64_t y) {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * pitch + x] : 0;
    };
    const uint32_t share = shareOf(alpha);
    const DeviceBox box = canvas.box();

    for (int row = box.y0; row < box.y1; ++row) {
        int64_t u = fixed(back.c * row + back.tx) + du * box.x0, v = fixed(back.d * row + back.ty) + dv * box.x0;
        uint32_t* to = canvas.pixel(box.x0, row);
        for (const uint32_t* end = to + box.width(); to != end; ++to, u += du, v += dv) {
            const int64_t x = u >> kFractionBits, y = v >> kFractionBits;
            const auto blend = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
                if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;
                return between(between(a, b, fractionOf(u)), between(c, d, fractionOf(u)), fractionOf(v));
            };
            uint32_t colour = 0;
            // The casts turn negative places into huge numbers, so one comparison checks both
            // ends.
            if (uint64_t(x) < uint64_t(width - 1) && uint64_t(y) < uint64_t(height - 1)) {
                const uint32_t* at = pixels + y * pitch + x;
                colour = blend(at[0], at[1], at[pitch], at[pitch + 1]);
            } else if (x >= -1 && y >= -1 && x < width && y < height) {
                // From -1 on, at least one of the four pixels still lies in the image, so its edge
                // fades into clear ones.
                colour = blend(orClear(x, y), orClear(x + 1, y), orClear(x, y + 1), orClear(x + 1, y + 1));
            }
            if (colour >= kOpaque && share == kWholeShare)
                *to = colour;
            else if (colour != 0)
                *to = over(scaled(colour, share), *to);
        }
    }
}

}  // namespace render
