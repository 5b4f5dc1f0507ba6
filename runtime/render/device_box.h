#pragma once
// A box given in cr's user space, on the output in whole pixels.
#include <cairo.h>

#include "runtime/core/geometry.h"

namespace render {

struct DeviceBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    DeviceBox meet(const DeviceBox& o) const;
    DeviceBox join(const DeviceBox& o) const;
};

// The whole pixels `r` touches under cr's matrix, grown by `grow` pixels and
// cut to a w x h output.
DeviceBox deviceBox(cairo_t* cr, const rt::Rect& r, double grow, int w, int h);

}  // namespace render
