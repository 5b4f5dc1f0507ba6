#include "runtime/render/glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/frame_sweep.h"
#include "runtime/render/paint.h"
#include "runtime/render/surface.h"

namespace render {
namespace {

// One pass of a running-sum box filter along a line of `n` values spaced `step` apart.
void boxLine(unsigned char* line, int n, int step, int radius, std::vector<int>& tmp) {
    if (radius <= 0 || n <= 1) return;
    tmp.resize(size_t(n));
    for (int i = 0; i < n; ++i) tmp[size_t(i)] = line[i * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? tmp[size_t(i)] : 0;
    for (int i = 0; i < n; ++i) {
        line[i * step] = static_cast<unsigned char>(sum / window);
        const int out = i - radius, in = i + radius + 1;
        if (out >= 0) sum -= tmp[size_t(out)];
        if (in < n) sum += tmp[size_t(in)];
    }
}

}  // namespace

void blurCoverage(cairo_surface_t* a8, double boxX, double boxY, int passes, double strength) {
    cairo_surface_flush(a8);
    unsigned char* data = cairo_image_surface_get_data(a8);
    const int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    const int rx = std::max(0, int(std::lround(boxX / 2))), ry = std::max(0, int(std::lround(boxY / 2)));
    std::vector<int> tmp;
    for (int p = 0; p < std::max(1, passes); ++p) {
        for (int y = 0; y < h; ++y) boxLine(data + y * stride, w, 1, rx, tmp);
        for (int x = 0; x < w; ++x) boxLine(data + x, h, stride, ry, tmp);
    }
    if (strength != 1) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char& v = data[y * stride + x];
                v = static_cast<unsigned char>(std::clamp(std::lround(v * strength), 0L, 255L));
            }
    }
    cairo_surface_mark_dirty(a8);
}

SurfacePtr glowCoverage(cairo_surface_t* drawing, const rt::Glow& glow, double scaleX, double scaleY) {
    const int w = cairo_image_surface_get_width(drawing), h = cairo_image_surface_get_height(drawing);
    SurfacePtr coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        ContextPtr c(cairo_create(coverage.get()));
        cairo_set_source_surface(c.get(), drawing, 0, 0);
        cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(c.get());
    }
    blurCoverage(coverage.get(), glow.blurX * scaleX, glow.blurY * scaleY, glow.quality, glow.strength);
    return coverage;
}

cairo_surface_t* GlowCache::coverage(const rt::DisplayObject& obj, cairo_surface_t* drawing, const rt::Glow& glow,
                                     double scaleX, double scaleY) {
    cairo_surface_flush(drawing);
    const int w = cairo_image_surface_get_width(drawing), h = cairo_image_surface_get_height(drawing);
    const size_t bytes = size_t(cairo_image_surface_get_stride(drawing)) * size_t(h);
    const unsigned char* pixels = cairo_image_surface_get_data(drawing);
    Entry& e = entries_[&obj];
    e.lastUsed = frame_;
    const bool same = e.coverage && e.alive.lock().get() == &obj && e.w == w && e.h == h && e.glow == glow &&
                      e.scaleX == scaleX && e.scaleY == scaleY && e.drawing.size() == bytes &&
                      std::equal(e.drawing.begin(), e.drawing.end(), pixels);
    if (!same) {
        e.alive = obj.weak_from_this();
        e.glow = glow;
        e.scaleX = scaleX;
        e.scaleY = scaleY;
        e.w = w;
        e.h = h;
        e.drawing.assign(pixels, pixels + bytes);
        e.coverage = glowCoverage(drawing, glow, scaleX, scaleY);
    }
    return e.coverage.get();
}

void GlowCache::endFrame() {
    sweepUnused(entries_, frame_);
}

}  // namespace render
