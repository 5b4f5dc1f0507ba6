/*
 * Draws display lists, each kind of item through its own draw overload on a canvas cut to the
 * item's box. A group is first composed by itself on clear ground, which leads back into compose,
 * and is then laid down through its mask or alpha. coverageOf composes in the same way but keeps
 * only the alpha.
 */
#include "runtime/render/compositor.h"

#include <algorithm>

#include "runtime/render/paint.h"
#include "runtime/render/warp.h"

namespace render {
namespace {

// For a box 1280 wide this gives 131072 / 1280 = 102 rows a band, so 720 rows take seven full
// bands and one of 6.
constexpr int kBandPixels = 128 * 1024;

// Draws the items on clear ground and hands out the result a band of rows at a time, so that a group as large as
// the screen needs little memory.
template <class Use>
void inBands(const DisplayList& items, const DeviceBox& box, Use&& use) {
    forEachBand(box, kBandPixels, [&](const Canvas& band, cairo_surface_t* image) {
        // The bands share one image, so colour 0 wipes out what the band before left there.
        compose(band, items, 0);
        // Cairo must be told of pixels written without it before the image serves as a source.
        cairo_surface_mark_dirty(image);
        use(band, image);
    });
}

void transformBy(cairo_t* cr, const rt::Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &matrix);
}

void draw(const Canvas& canvas, const Item& item, const ShapeItem& shape) {
    const ContextPtr cr = canvas.context();
    transformBy(cr.get(), shape.place);
    if (shape.silhouette)
        paintSilhouette(cr.get(), *shape.geometry);
    else
        paintShape(cr.get(), *shape.geometry, item.alpha);
}

void draw(const Canvas& canvas, const Item& item, const ImageItem& image) {
    const rt::Matrix& m = image.place;
    // An image that is not opaque is warped when its matrix differs from the default in more than
    // the shift; Cairo draws the rest.
    if (!image.opaque && m != rt::Matrix{.tx = m.tx, .ty = m.ty})
        return drawWarped(canvas, Canvas(image.image.get()), m, item.alpha);
    const ContextPtr cr = canvas.context();
    transformBy(cr.get(), image.place);
    cairo_set_source_surface(cr.get(), image.image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
    // Filtering at the rim would otherwise blend in transparency from outside the image, and hides
    // counts on an opaque image filling its box.
    if (image.opaque) cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    // Nothing below shows through here, so the pixels are replaced and not blended.
    if (image.opaque && item.alpha >= 1) cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(cr.get(), item.alpha);
}

void draw(const Canvas& canvas, const Item& item, const PackedItem& packed) {
    packed.image->draw(canvas, packed.x, packed.y, item.alpha);
}

void draw(const Canvas& canvas, const Item& /*item*/, const InkLine& line) {
    line.draw(canvas);
}

void draw(const Canvas& canvas, const Item& item, const GroupItem& group) {
    inBands(group.items, canvas.box().meet(boxOf(group.items)), [&](const Canvas& band, cairo_surface_t* image) {
        // Cut to the band's box, as the last band can be shorter than the image, whose remaining
        // rows still hold the band before.
        const ContextPtr cr = canvas.part(band.box()).context();
        cairo_set_source_surface(cr.get(), image, band.box().x0, band.box().y0);
        // The mask starts at the top left of the item's whole box, not of the band. With a mask,
        // item.alpha is not applied.
        if (group.mask)
            cairo_mask_surface(cr.get(), group.mask.get(), item.box.x0, item.box.y0);
        else
            cairo_paint_with_alpha(cr.get(), item.alpha);
    });
}

// The box must contain the entire canvas, because compose then skips the ground and all items
// below.
bool hides(const Item& item, const DeviceBox& box) {
    const auto* image = std::get_if<ImageItem>(&item.drawing);
    const auto* packed = std::get_if<PackedItem>(&item.drawing);
    return ((image && image->opaque) || (packed && packed->image->opaque())) && item.alpha >= 1 &&
           item.box.contains(box);
}

}  // namespace

void compose(const Canvas& canvas, const DisplayList& items, uint32_t argb) {
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](const Item& i) { return hides(i, canvas.box()); });
    if (cover == items.rend()) canvas.fill(argb);
    // base() points one past the cover in forward order: if the item at index 3 covers, base() is
    // at 4 and drawing starts at 3.
    for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end(); ++item) {
        const Canvas part = canvas.part(item->box);
        if (!part.box().empty()) std::visit([&](const auto& drawing) { draw(part, *item, drawing); }, item->drawing);
    }
}

SurfacePtr coverageOf(const DisplayList& items, const DeviceBox& box) {
    SurfacePtr coverage = makeImage(CAIRO_FORMAT_A8, box.width(), box.height());
    const ContextPtr cr(cairo_create(coverage.get()));
    // Each band replaces its rows of the coverage, and an A8 target takes only the alpha.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    inBands(items, box, [&](const Canvas& band, cairo_surface_t* image) {
        const int y = band.box().y0 - box.y0;
        cairo_set_source_surface(cr.get(), image, 0, y);
        // Limits the copy to the band's own rows, leaving out stale ones below a short last band.
        cairo_rectangle(cr.get(), 0, y, box.width(), band.box().height());
        cairo_fill(cr.get());
    });
    return coverage;
}

}  // namespace render
