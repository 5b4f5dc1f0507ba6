#include "runtime/render/ink_line.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/pixel.h"

namespace render {

InkLine InkLine::of(std::span<const rt::Segment> segments, size_t index, const rt::Matrix& place) {
    const rt::Segment& s = segments[index];
    const rt::Segment* before = index > 0 ? &segments[index - 1] : nullptr;
    return {.from = place.apply(s.from),
            .to = place.apply(s.to),
            .radius = s.style.width / 2 * std::sqrt(std::abs(place.a * place.d - place.b * place.c)),
            .argb = scaled(kOpaque | s.style.color.rgb, shareOf(s.style.color.alpha)),
            .continues = before && before->to == s.from && before->style.width == s.style.width &&
                         before->style.color == s.style.color};
}

DeviceBox InkLine::box(const DeviceBox& within) const {
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (!(radius > 0) || !std::isfinite(dx * dx + dy * dy + radius * radius)) return {};
    rt::Rect ends;
    ends.include(from);
    ends.include(to);
    return DeviceBox::touching(ends.inflated(radius + 0.5), within);
}

void InkLine::draw(const Canvas& canvas) const {
    const DeviceBox area = box(canvas.box());
    if (area.empty()) return;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double perLength2 = 1 / std::max(dx * dx + dy * dy, 1e-12);
    const double reach = radius + 0.5;
    const double outer2 = reach * reach, inner2 = reach > 1 ? (reach - 1) * (reach - 1) : -1;
    const auto coverage = [&](double distance2) {
        return distance2 <= inner2 ? 1 : distance2 >= outer2 ? 0 : reach - std::sqrt(distance2);
    };
    const bool opaque = argb >= kOpaque;

    for (int y = area.y0; y < area.y1; ++y) {
        const double py = y + 0.5 - from.y;
        // Only the stretch of the line within reach of this row matters.
        const bool level = std::abs(dy) < 1;
        const double xa = from.x + dx * (level ? 0 : std::clamp((py - reach) / dy, 0.0, 1.0));
        const double xb = from.x + dx * (level ? 1 : std::clamp((py + reach) / dy, 0.0, 1.0));
        const int x0 = int(std::clamp(std::min(xa, xb) - reach, double(area.x0), double(area.x1)));
        const int x1 = int(std::clamp(std::max(xa, xb) + reach + 1, double(area.x0), double(area.x1)));
        uint32_t* pixel = canvas.pixel(x0, y);
        for (int x = x0; x < x1; ++x, ++pixel) {
            if (opaque && *pixel == argb) continue;
            const double px = x + 0.5 - from.x;
            const double t = std::clamp((px * dx + py * dy) * perLength2, 0.0, 1.0);
            const double share = coverage((px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy));
            // Smoothed edges laid over each other at every joint would turn jagged.
            const double done = continues && share > 0 ? coverage(px * px + py * py) : 0;
            if (share <= done) continue;
            if (share >= 1 && opaque)
                *pixel = argb;
            else
                *pixel = over(scaled(argb, shareOf((share - done) / (1 - done))), *pixel);
        }
    }
}

}  // namespace render
