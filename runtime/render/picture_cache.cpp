#include "runtime/render/picture_cache.h"

#include <librsvg/rsvg.h>

#include "runtime/content/svg_picture.h"

namespace render {
namespace {

// Less detail looks blurred, more shimmers.
constexpr double kMinDetail = 0.75, kMaxDetail = 2;

size_t bytesOf(PixelSize size) {
    return size_t(size.width) * size_t(size.height) * 4;
}

SurfacePtr resized(const PictureCache::Bitmap& bitmap, PixelSize size) {
    SurfacePtr surface = makeImage(CAIRO_FORMAT_ARGB32, size.width, size.height);
    const ContextPtr cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), double(size.width) / bitmap.size.width, double(size.height) / bitmap.size.height);
    cairo_set_source_surface(cr.get(), bitmap.pixels.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cr.get());
    return surface;
}

void drawSvg(const rt::PictureAsset& picture, PixelSize size, const Canvas& canvas) {
    const auto* svg = dynamic_cast<const content::SvgPicture*>(&picture);
    if (!svg) return;
    const ContextPtr cr = canvas.context();
    // Stretched by the matrix: a viewport of another shape would keep the picture's own.
    cairo_scale(cr.get(), size.width / svg->width(), size.height / svg->height());
    const RsvgRectangle viewport{0, 0, svg->width(), svg->height()};
    rsvg_handle_render_document(svg->handle(), cr.get(), &viewport, nullptr);
}

}  // namespace

PictureCache::Packed PictureCache::packed(const rt::PictureAsset& picture, PixelSize size) {
    if (Packed kept = packed_.find(picture.file(), size); kept.pixels) return kept;
    ++svgsDrawn_;
    const auto image = std::make_shared<const PackedImage>(DeviceBox{0, 0, size.width, size.height},
                                                           [&](const Canvas& band) { drawSvg(picture, size, band); });
    return packed_.keep(picture.file(), {image, size, image->opaque(), image->painted()}, image->bytes());
}

PictureCache::Bitmap PictureCache::bitmap(const rt::PictureAsset& picture, PixelSize size) {
    if (Bitmap kept = bitmaps_.find(picture.file(), size); kept.pixels) return kept;
    const Packed source = packed(picture, size);
    SurfacePtr surface = makeImage(CAIRO_FORMAT_ARGB32, size.width, size.height);
    source.pixels->draw(Canvas(surface.get()), 0, 0);
    cairo_surface_mark_dirty(surface.get());
    return bitmaps_.keep(picture.file(), {std::move(surface), size, source.opaque, source.painted}, bytesOf(size));
}

PictureCache::Bitmap PictureCache::bitmapNear(const rt::PictureAsset& picture, PixelSize size, PixelSize spare) {
    const std::string& file = picture.file();
    const auto serves = [size](const auto& image) { return image.pixels && detail(image.size, size) >= kMinDetail; };
    Bitmap image = halves_.nearest(file, size);
    if (!image.pixels || detail(image.size, size) < 1) {
        const Packed source = packed_.nearest(file, size);
        image = bitmap(picture, serves(source) ? source.size : spare);
    }
    while (detail(image.size, size) > kMaxDetail) {
        const PixelSize half{(image.size.width + 1) / 2, (image.size.height + 1) / 2};
        const rt::Rect painted = rt::Matrix{.a = 0.5, .d = 0.5}.apply(image.painted.rect()).inflated(1);
        image = halves_.keep(
            file,
            {resized(image, half), half, image.opaque, DeviceBox::touching(painted, {0, 0, half.width, half.height})},
            bytesOf(half));
    }
    return image;
}

// Packed images get the most: the others are quickly made again from them.
void PictureCache::trimTo(size_t budget) {
    packed_.trimTo(budget / 8 * 5);
    bitmaps_.trimTo(budget / 8 * 2);
    halves_.trimTo(budget / 8);
}

}  // namespace render
