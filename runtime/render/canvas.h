#pragma once
// Pixels to draw on, addressed in output coordinates.
#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "runtime/render/device_box.h"
#include "runtime/render/surface.h"

namespace render {

// A view of 32-bit pixels that someone else owns.
class Canvas {
public:
    // All of `image`, with its top left pixel at (x, y) of the output.
    explicit Canvas(cairo_surface_t* image, int x = 0, int y = 0);

    const DeviceBox& box() const { return box_; }
    Canvas part(const DeviceBox& box) const;
    uint32_t* pixel(int x, int y) const { return origin_ + ptrdiff_t(y - box_.y0) * pitch_ + (x - box_.x0); }
    void fill(uint32_t argb) const;
    // A Cairo error ends all drawing on its context and surface, so each drawing gets a pair of its own.
    ContextPtr context() const;

private:
    uint32_t* origin_;
    int pitch_;  // in pixels
    cairo_format_t format_;
    DeviceBox box_;
};

// Hands out the box a band of rows at a time, each in the same image of about `pixels` pixels. The first band is
// clear; a later one holds what was drawn on the one before.
template <class Use>
void forEachBand(const DeviceBox& box, int pixels, Use&& use) {
    if (box.empty()) return;
    const int rows = std::clamp(pixels / box.width(), 1, box.height());
    const SurfacePtr image = makeImage(CAIRO_FORMAT_ARGB32, box.width(), rows);
    for (int y = box.y0; y < box.y1; y += rows) use(Canvas(image.get(), box.x0, y).part(box), image.get());
}

}  // namespace render
