/*
 * Paints shapes by copying images rendered earlier at the same scale and pixel offset. A key
 * without an image is noted in seen_, and gets one only if the frame before noted it too; until
 * then paint returns false. endFrame passes the notes on by one frame and sweeps the images by
 * their lastUsed stamp, so it has to follow the painting of each frame.
 */
#include "runtime/render/shape_cache.h"

#include <cmath>
#include <cstring>

#include "runtime/render/frame_sweep.h"
#include "runtime/render/paint.h"

namespace render {

// A single gradient, in the fill or stroke of any path, is enough.
bool ShapeCache::worthKeeping(const rt::ShapeGeometry& g) {
    for (const auto& p : g.paths)
        if (p.fill.kind == rt::Paint::Kind::Linear || p.fill.kind == rt::Paint::Kind::Radial ||
            p.stroke.kind == rt::Paint::Kind::Linear || p.stroke.kind == rt::Paint::Kind::Radial)
            return true;
    return false;
}

bool ShapeCache::paint(cairo_t* cr, const std::shared_ptr<const rt::ShapeGeometry>& g, double alpha, int outW,
                       int outH) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double maxStroke = 0;
    for (const auto& p : g->paths)
        if (p.stroke.visible()) maxStroke = std::max(maxStroke, p.strokeWidth);
    // Stroke widths are outside the path's bounds; a pixel more for smoothing.
    const rt::Rect b = g->bounds.inflated(maxStroke / 2 + 1);
    if (b.empty()) return false;
    double x = b.left, y = b.top;
    cairo_user_to_device(cr, &x, &y);
    const double ix = std::floor(x), iy = std::floor(y);
    // An edge at 10.3 gives ix = 10 and fx = round(2.4) = 2; one at 10.97 gives fx = 8, a whole
    // pixel, for which the image's extra column makes room.
    const int fx = int(std::lround((x - ix) * 8)), fy = int(std::lround((y - iy) * 8));
    const Key key{g.get(), m.xx, m.yy, fx, fy};
    auto it = entries_.find(key);
    // The key holds a bare address, which a new drawing can take over once the old one is freed.
    // The weak pointer tells them apart.
    if (it != entries_.end() && it->second.alive.lock() != g) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        seen_.insert(key);
        if (!seenBefore_.count(key)) return false;
        const int w = int(std::ceil(b.width() * m.xx)) + 1, h = int(std::ceil(b.height() * m.yy)) + 1;
        if (w <= 0 || h <= 0 || w > 2 * outW || h > 2 * outH) return false;
        Entry e;
        e.alive = g;
        SurfacePtr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        {
            ContextPtr icr(cairo_create(argb.get()));
            // Works from the last call up: the corner goes to the origin, is scaled, and is then
            // shifted by the eighths.
            cairo_translate(icr.get(), fx / 8.0, fy / 8.0);
            cairo_scale(icr.get(), m.xx, m.yy);
            cairo_translate(icr.get(), -b.left, -b.top);
            // Drawn at full alpha, since the key leaves alpha out; the caller's is applied when
            // the image is painted.
            paintShape(icr.get(), *g, 1);
        }
        cairo_surface_flush(argb.get());
        const unsigned char* px = cairo_image_surface_get_data(argb.get());
        const int stride = cairo_image_surface_get_stride(argb.get());
        bool opaque = true;
        for (int row = 0; row < h && opaque; ++row)
            for (int col = 0; col < w; ++col)
                if (px[row * stride + col * 4 + 3] != 0xFF) {  // little-endian ARGB: alpha is the 4th byte
                    opaque = false;
                    break;
                }
        if (opaque) {
            SurfacePtr rgb(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
            cairo_surface_flush(rgb.get());
            std::memcpy(cairo_image_surface_get_data(rgb.get()), px, size_t(stride) * size_t(h));
            cairo_surface_mark_dirty(rgb.get());
            e.image = std::move(rgb);
        } else {
            e.image = std::move(argb);
        }
        it = entries_.emplace(key, std::move(e)).first;
    }
    Entry& e = it->second;
    e.lastUsed = frame_;
    cairo_save(cr);
    // The image is already in device pixels, so the caller's scale must not act on it again.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.image.get(), ix, iy);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void ShapeCache::endFrame() {
    seenBefore_ = std::move(seen_);
    // A moved-from set may still hold something.
    seen_.clear();
    sweepUnused(entries_, frame_);
}

}  // namespace render
