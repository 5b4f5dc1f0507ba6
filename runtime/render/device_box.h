#pragma once
// A box on the output, in whole pixels.
#include <algorithm>
#include <cstdint>

#include "runtime/core/geometry.h"

namespace render {

struct DeviceBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The pixels of `within` that `r` touches. Takes any numbers: far off, infinite or NaN.
    static DeviceBox touching(const rt::Rect& r, const DeviceBox& within);

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    int64_t area() const { return empty() ? 0 : int64_t(width()) * height(); }
    rt::Rect rect() const { return {double(x0), double(y0), double(x1), double(y1)}; }
    DeviceBox meet(const DeviceBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    DeviceBox join(const DeviceBox& o) const;
    bool contains(const DeviceBox& o) const { return meet(o) == o; }
    bool operator==(const DeviceBox&) const = default;
};

// False for what is squashed flat, or lies beyond the range of Cairo's fixed-point numbers.
bool drawable(const rt::Matrix& place, const rt::Rect& bounds);

}  // namespace render
