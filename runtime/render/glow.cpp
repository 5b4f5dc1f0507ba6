/*
 * Makes a glow in three steps: the items' coverage is blurred by repeated box filters,
 * strengthened, and used as a mask for the glow's colour. haloBox and haloOf take radius and
 * passes from the same two helpers, so the box has room for the spread, clipped to what is
 * visible. Blur lengths must already be in output pixels.
 */
#include "runtime/render/glow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "runtime/render/compositor.h"
#include "runtime/render/paint.h"

namespace render {
namespace {

// The blur is the full width of the filter, so half of it is the radius: 8 gives 4 and 5 gives 3.
// Zero or less means no blur along that axis.
int radiusOf(double blur) {
    constexpr double kMaxRadius = 1024;
    return blur > 0 ? int(std::lround(std::min(blur / 2, kMaxRadius))) : 0;
}

// Quality is the number of passes, held between 1 and 15.
int passesOf(const rt::Glow& glow) {
    constexpr int kMaxPasses = 15;
    return std::clamp(glow.quality, 1, kMaxPasses);
}

// A running-sum box filter along a line of `n` values spaced `step` apart.
void blurLine(unsigned char* line, int n, ptrdiff_t step, int radius, std::vector<int>& padded) {
    const int window = 2 * radius + 1;
    // The line is copied with zeros around it: `radius` before, the rest after. Values past the
    // ends thus count as empty, and `i + window` below stays in range up to the last step.
    padded.assign(size_t(n) + size_t(window), 0);
    for (int i = 0; i < n; ++i) padded[radius + i] = line[i * step];
    int sum = 0;
    for (int i = 0; i < window; ++i) sum += padded[i];
    for (int i = 0; i < n; ++i) {
        // Adding the radius rounds to nearest: with radius 1, a lone 255 gives (255 + 1) / 3 = 85.
        line[i * step] = static_cast<unsigned char>((sum + radius) / window);
        // The sums read the padded copy, so overwriting the line does not disturb them.
        sum += padded[i + window] - padded[i];
    }
}

void blur(cairo_surface_t* coverage, const rt::Glow& glow) {
    unsigned char* data = cairo_image_surface_get_data(coverage);
    const int w = cairo_image_surface_get_width(coverage), h = cairo_image_surface_get_height(coverage);
    const ptrdiff_t stride = cairo_image_surface_get_stride(coverage);
    std::vector<int> scratch;
    for (int pass = 0; pass < passesOf(glow); ++pass) {
        for (int y = 0; y < h; ++y) blurLine(data + y * stride, w, 1, radiusOf(glow.blurX), scratch);
        // Columns are lines whose neighbours lie one stride apart, and a stride may be wider than
        // the image.
        for (int x = 0; x < w; ++x) blurLine(data + x, h, stride, radiusOf(glow.blurY), scratch);
    }
}

}  // namespace

DeviceBox haloBox(const DisplayList& items, const rt::Glow& glow, const DeviceBox& within) {
    // Each pass spreads the ink by one radius, so radii 4 and 2 with 3 passes reach 12 pixels. The
    // larger radius serves both axes.
    const int reach = std::max(radiusOf(glow.blurX), radiusOf(glow.blurY)) * passesOf(glow);
    return DeviceBox::touching(boxOf(items).rect().inflated(reach), within);
}

SurfacePtr haloOf(const DisplayList& items, const rt::Glow& glow, const DeviceBox& box) {
    const SurfacePtr coverage = coverageOf(items, box);
    blur(coverage.get(), glow);
    strengthen(coverage.get(), glow.strength);
    SurfacePtr halo = makeImage(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    const ContextPtr cr(cairo_create(halo.get()));
    setSourceColor(cr.get(), glow.color);
    cairo_mask_surface(cr.get(), coverage.get(), 0, 0);
    return halo;
}

void strengthen(cairo_surface_t* coverage, double factor) {
    std::array<unsigned char, 256> stronger{};
    // Zero stays zero, and a factor of zero or less blanks the image. With factor 2, 100 becomes
    // 200 and 200 stops at 255.
    for (size_t v = 1; v < stronger.size() && factor > 0; ++v)
        stronger[v] = static_cast<unsigned char>(std::min(double(v) * factor + 0.5, 255.0));
    unsigned char* data = cairo_image_surface_get_data(coverage);
    const ptrdiff_t bytes =
        ptrdiff_t(cairo_image_surface_get_stride(coverage)) * cairo_image_surface_get_height(coverage);
    std::transform(data, data + bytes, data, [&](unsigned char v) { return stronger[v]; });
    // The bytes were written behind cairo's back, so it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(coverage);
}

}  // namespace render
