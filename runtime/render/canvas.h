#pragma once
// Pixels to draw on, addressed in output coordinates.
#include <cairo.h>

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

}  // namespace render
