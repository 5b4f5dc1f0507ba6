#pragma once
// Shapes with gradients kept as images at the scale shown: gradients cost
// far more per pixel than copying. Only a drawing seen on two frames running
// is kept, so shape tweens (a new drawing every frame) do not churn the cache.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "runtime/core/graphics.h"
#include "runtime/render/surface.h"

namespace render {

class ShapeCache {
public:
    static bool worthKeeping(const rt::ShapeGeometry& g);
    // Paints the shape from its kept image; false when it is not kept (yet):
    // the caller then draws it as vectors. cr's matrix must be upright.
    bool paint(cairo_t* cr, const std::shared_ptr<const rt::ShapeGeometry>& g, double alpha, int outW, int outH);
    void endFrame();

private:
    struct Entry {
        std::weak_ptr<const rt::ShapeGeometry> alive;
        SurfacePtr image;  // RGB24 when every pixel is opaque: painted as a plain copy
        uint64_t lastUsed = 0;
    };
    // The drawing, its scale, and where it falls within a pixel (in eighths).
    using Key = std::tuple<const rt::ShapeGeometry*, double, double, int, int>;
    std::map<Key, Entry> entries_;
    std::set<Key> seen_, seenBefore_;
    uint64_t frame_ = 0;
};

}  // namespace render
