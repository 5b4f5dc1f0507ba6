/*
 * Loads an SVG as a picture of fixed size and tells which points its drawing covers. The
 * constructor has the bytes checked before librsvg parses them, then settles the size or throws
 * runtime_error. covers looks points up in a small opacity mask, which is drawn at the first
 * question and kept.
 */
#include "runtime/content/svg_picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

#include "runtime/content/file_bytes.h"
#include "runtime/content/reader_limits.h"
#include "runtime/content/svg_check.h"

namespace content {
namespace {
constexpr double kMaskMaxSide = 256;
}

SvgPicture::SvgPicture(const std::string& file) : file_(file) {
    const std::string svg = fileBytes(file, limit::kSvgBytes);
    checkSvg(svg);
    // From memory: a picture without a place of its own cannot refer to other files.
    g_autoptr(GError) error = nullptr;
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle_) throw std::runtime_error(error ? error->message : "unreadable SVG");
    gdouble w = 0, h = 0;
    // Without a size in pixels, the extent of the drawing itself serves. If that cannot be had
    // either, the zeros remain and are refused below.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &w, &h)) {
        RsvgRectangle ink{}, logical{};
        rsvg_handle_get_geometry_for_element(handle_, nullptr, &ink, &logical, nullptr);
        w = logical.width;
        h = logical.height;
    }
    // Written as a negation so that NaN fails too.
    if (!(w > 0 && h > 0 && w <= limit::kCoordinate && h <= limit::kCoordinate)) {
        // Released by hand, as the destructor does not run when a constructor throws.
        g_object_unref(handle_);
        throw std::runtime_error("SVG has no usable size (give it width and height or a viewBox)");
    }
    width_ = w;
    height_ = h;
}

SvgPicture::~SvgPicture() {
    if (handle_) g_object_unref(handle_);
}

void SvgPicture::makeMask() const {
    // Large pictures shrink and small ones keep their size: 1024 by 512 gets scale 0.25 and a mask
    // of 256 by 128.
    maskScale_ = std::min(1.0, kMaskMaxSide / std::max(width_, height_));
    maskW_ = std::max(1, int(std::ceil(width_ * maskScale_)));
    maskH_ = std::max(1, int(std::ceil(height_ * maskScale_)));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, maskW_, maskH_);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle viewport{0, 0, maskW_ * 1.0, maskH_ * 1.0};
    rsvg_handle_render_document(handle_, cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // Cairo may pad its rows, so the stride can exceed the width; the copy drops the padding.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    mask_.resize(size_t(maskW_) * size_t(maskH_));
    for (int y = 0; y < maskH_; ++y)
        for (int x = 0; x < maskW_; ++x) mask_[size_t(y) * size_t(maskW_) + size_t(x)] = data[y * stride + x];
    cairo_surface_destroy(s);
}

bool SvgPicture::covers(rt::Point p) const {
    // Several threads may ask at once: one draws the mask, and the others wait until it is
    // complete.
    std::call_once(maskOnce_, [this] { makeMask(); });
    const int x = int(p.x * maskScale_), y = int(p.y * maskScale_);
    if (x < 0 || y < 0 || x >= maskW_ || y >= maskH_) return false;
    // Opacity runs from 0 to 255, so the faintest traces, up to 8, do not count as covered.
    return mask_[size_t(y) * size_t(maskW_) + size_t(x)] > 8;
}

}  // namespace content
