#include "runtime/render/masked_ink.h"

#include <cstring>

#include "runtime/render/frame_sweep.h"

namespace render {
namespace {

// Draws the coverage into `s`, which must be box-sized, in output coordinates.
void drawCoverage(cairo_surface_t* s, const DeviceBox& box, const std::function<void(cairo_t*)>& drawMask) {
    // An offset, not a matrix: the mask may place things by absolute output matrices.
    cairo_surface_set_device_offset(s, -box.x0, -box.y0);
    {
        ContextPtr cr(cairo_create(s));
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        drawMask(cr.get());
    }
    cairo_surface_flush(s);
    cairo_surface_set_device_offset(s, 0, 0);
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int h = cairo_image_surface_get_height(a), stride = cairo_image_surface_get_stride(a);
    if (h != cairo_image_surface_get_height(b) || stride != cairo_image_surface_get_stride(b)) return false;
    return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), size_t(stride) * size_t(h)) ==
           0;
}

// product = ink x coverage, within `part` of the entry's box.
void multiply(cairo_surface_t* product, const DeviceBox& box, const DeviceBox& part, cairo_surface_t* ink,
              cairo_surface_t* coverage) {
    ContextPtr cr(cairo_create(product));
    cairo_translate(cr.get(), -box.x0, -box.y0);
    cairo_rectangle(cr.get(), part.x0, part.y0, part.width(), part.height());
    cairo_clip(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr.get(), ink, 0, 0);
    cairo_mask_surface(cr.get(), coverage, box.x0, box.y0);
    cairo_surface_flush(product);
}

}  // namespace

void MaskedInk::paint(cairo_t* cr, const rt::VectorLayer& layer, const InkCache::Kept& kept, const DeviceBox& area,
                      const std::function<void(cairo_t*)>& drawMask) {
    Entry& e = entries_[&layer];
    if (e.alive.lock().get() != &layer) {  // new, or an old layer's address reused
        e = Entry{};
        e.alive = layer.weak_from_this();
    }
    e.lastUsed = frame_;
    // The mask is drawn every frame (cheap); only a change in it redoes the product.
    if (!scratch_ || cairo_image_surface_get_width(scratch_.get()) != area.width() ||
        cairo_image_surface_get_height(scratch_.get()) != area.height())
        scratch_.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, area.width(), area.height()));
    drawCoverage(scratch_.get(), area, drawMask);
    const bool sameBox =
        e.product && e.box.x0 == area.x0 && e.box.y0 == area.y0 && e.box.x1 == area.x1 && e.box.y1 == area.y1;
    if (!sameBox || !samePixels(scratch_.get(), e.coverage.get()) ||
        (e.serial != kept.serial && e.serial != kept.before)) {
        if (!sameBox) e.product.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width(), area.height()));
        e.box = area;
        std::swap(e.coverage, scratch_);
        ++fullProducts_;
        multiply(e.product.get(), e.box, e.box, kept.image, e.coverage.get());
    } else if (e.serial != kept.serial) {
        const DeviceBox part = kept.changed.meet(e.box);
        if (!part.empty()) multiply(e.product.get(), e.box, part, kept.image, e.coverage.get());
    }
    e.serial = kept.serial;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.product.get(), e.box.x0, e.box.y0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void MaskedInk::endFrame() {
    sweepUnused(entries_, frame_, [](const auto& e) { return e.alive.expired(); });
}

}  // namespace render
