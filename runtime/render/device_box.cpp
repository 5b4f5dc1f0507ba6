/*
 * Brings floating-point geometry to whole pixels and tells which placements can be drawn at all.
 */
#include "runtime/render/device_box.h"

#include <cmath>

namespace render {

DeviceBox DeviceBox::touching(const rt::Rect& r, const DeviceBox& within) {
    if (r.empty() || within.empty()) return {};
    // Clamped while still a double, since converting one beyond int's range is undefined.
    const auto x = [&](double v) { return int(std::clamp(v, double(within.x0), double(within.x1))); };
    const auto y = [&](double v) { return int(std::clamp(v, double(within.y0), double(within.y1))); };
    // Rounds outwards: 2.3 to 4.1 becomes 2 to 5, with the end exclusive.
    return {x(std::floor(r.left)), y(std::floor(r.top)), x(std::ceil(r.right)), y(std::ceil(r.bottom))};
}

DeviceBox DeviceBox::join(const DeviceBox& o) const {
    // An empty box must not stretch the result towards its corners.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

bool drawable(const rt::Matrix& place, const rt::Rect& bounds) {
    constexpr double kRange = 4e6;
    const double determinant = place.a * place.d - place.b * place.c;
    // isnormal refuses zero, subnormal, infinite and NaN determinants; the sum is finite only if
    // both shifts are.
    if (!std::isnormal(determinant) || !std::isfinite(place.tx + place.ty)) return false;
    const rt::Rect r = place.apply(bounds);
    return !r.empty() && r.left > -kRange && r.top > -kRange && r.right < kRange && r.bottom < kRange;
}

}  // namespace render
