#include "runtime/render/device_box.h"

#include <algorithm>
#include <cmath>

namespace render {

DeviceBox DeviceBox::meet(const DeviceBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

DeviceBox DeviceBox::join(const DeviceBox& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

DeviceBox deviceBox(cairo_t* cr, const rt::Rect& r, double grow, int w, int h) {
    if (r.empty()) return {};
    double xs[4] = {r.left, r.right, r.right, r.left}, ys[4] = {r.top, r.top, r.bottom, r.bottom};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        x0 = std::min(x0, xs[i]);
        y0 = std::min(y0, ys[i]);
        x1 = std::max(x1, xs[i]);
        y1 = std::max(y1, ys[i]);
    }
    // Clamped before the cast: a far-off box must not overflow int.
    const auto whole = [](double v, int hi) { return int(std::clamp(v, 0.0, double(hi))); };
    return {whole(std::floor(x0 - grow), w), whole(std::floor(y0 - grow), h), whole(std::ceil(x1 + grow), w),
            whole(std::ceil(y1 + grow), h)};
}

}  // namespace render
