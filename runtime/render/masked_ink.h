#pragma once
// Kept ink seen through a mask, kept itself as ink-times-coverage. Blending a
// mostly clear image through a mask costs a full blend per pixel; the product
// is blended as a plain image, which skips clear pixels. It is brought up to
// date only where new ink fell, while the mask's coverage stays the same.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "runtime/core/vector_layer.h"
#include "runtime/render/device_box.h"
#include "runtime/render/ink_cache.h"
#include "runtime/render/surface.h"

namespace render {

class MaskedInk {
public:
    // Paints the layer's kept ink through the mask, whose box (whole output
    // pixels) is `area`; cr's clip may cut it further. drawMask draws the
    // mask's coverage on the context it is given, placed on the output.
    void paint(cairo_t* cr, const rt::VectorLayer& layer, const InkCache::Kept& kept, const DeviceBox& area,
               const std::function<void(cairo_t*)>& drawMask);
    // Forgets the layers not painted since the last call.
    void endFrame();

    // How many times a product was made over its whole box (tests and benchmarks).
    uint64_t fullProducts() const { return fullProducts_; }

private:
    struct Entry {
        std::weak_ptr<const rt::DisplayObject> alive;
        DeviceBox box;
        SurfacePtr coverage;  // A8, the mask over `box`
        SurfacePtr product;   // ARGB32, the ink times the coverage over `box`
        uint64_t serial = 0;  // of the ink in `product`
        uint64_t lastUsed = 0;
    };
    std::map<const rt::VectorLayer*, Entry> entries_;
    SurfacePtr scratch_;  // this frame's coverage, before it is compared
    uint64_t frame_ = 0;
    uint64_t fullProducts_ = 0;
};

}  // namespace render
