/*
 * Addresses an image's 32-bit pixels by output coordinates. A part shares the pixels and pitch of
 * its canvas, with a smaller box and its own origin.
 */
#include "runtime/render/canvas.h"

#include <pixman.h>

namespace render {

Canvas::Canvas(cairo_surface_t* image, int x, int y)
    : origin_(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image))),
      pitch_(cairo_image_surface_get_stride(image) / 4),
      format_(cairo_image_surface_get_format(image)),
      box_{x, y, x + cairo_image_surface_get_width(image), y + cairo_image_surface_get_height(image)} {}

Canvas Canvas::part(const DeviceBox& box) const {
    Canvas part = *this;
    part.box_ = box_.meet(box);
    // Boxes that do not meet can give corners outside the canvas, so the origin is not moved to
    // them.
    if (part.box_.empty())
        part.box_ = {};
    else
        part.origin_ = pixel(part.box_.x0, part.box_.y0);
    return part;
}

void Canvas::fill(uint32_t argb) const {
    if (!box_.empty()) pixman_fill(origin_, pitch_, 32, 0, 0, box_.width(), box_.height(), argb);
}

ContextPtr Canvas::context() const {
    // The context keeps its own reference to the view, which therefore outlives this pointer.
    const SurfacePtr view(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(origin_), format_,
                                                              box_.width(), box_.height(), pitch_ * 4));
    ContextPtr cr(cairo_create(view.get()));
    // For a box at (100, 50), drawing at (110, 55) lands on the view's pixel (10, 5).
    cairo_translate(cr.get(), -box_.x0, -box_.y0);
    return cr;
}

}  // namespace render
