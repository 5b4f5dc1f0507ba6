#pragma once
// SVG pictures kept as images: librsvg takes milliseconds for a picture, laying down an image microseconds.
// Images are found by file name, so they outlive the module that first showed them.
#include <cstdint>

#include "runtime/core/picture.h"
#include "runtime/render/image_shelf.h"
#include "runtime/render/packed_image.h"

namespace render {

class PictureCache {
public:
    using Packed = ImageShelf<const PackedImage>::Image;
    using Bitmap = ImageShelf<cairo_surface_t>::Image;

    // To be laid down pixel for pixel.
    Packed packed(const rt::PictureAsset& picture, PixelSize size);
    // To be turned or mirrored.
    Bitmap bitmap(const rt::PictureAsset& picture, PixelSize size);
    // Near enough to `size` to be stretched to it while the picture grows or shrinks. When there is no such image,
    // the SVG is drawn at `spare`, which should be large enough to serve the steps to come.
    Bitmap bitmapNear(const rt::PictureAsset& picture, PixelSize size, PixelSize spare);

    // Images still on show stay, even beyond the budget.
    void trimTo(size_t budget);
    size_t bytes() const { return packed_.bytes() + bitmaps_.bytes() + halves_.bytes(); }
    uint64_t svgsDrawn() const { return svgsDrawn_; }

private:
    ImageShelf<const PackedImage> packed_;
    ImageShelf<cairo_surface_t> bitmaps_;
    ImageShelf<cairo_surface_t> halves_;  // made from larger bitmaps, and so not quite sharp
    uint64_t svgsDrawn_ = 0;
};

}  // namespace render
