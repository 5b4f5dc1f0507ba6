#pragma once
// A drawing layer kept as an image. New segments are added to it, and where a stroke goes only the tiles it
// touched are drawn again, so the work does not grow with the ink that is already there.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/vector_layer.h"
#include "runtime/render/damage.h"
#include "runtime/render/surface.h"

namespace render {

// A layer that has lines of its own, and where it lies on the output.
struct Stroke {
    const rt::VectorLayer* layer;
    rt::Matrix place;
};

class InkImage {
public:
    // Makes the image show `strokes`, bottom first, over `box`; adds the pixels that changed to `damage`.
    void update(const std::vector<Stroke>& strokes, const DeviceBox& box, Damage& damage);
    const SharedSurface& image() const { return image_; }

private:
    struct Drawn {
        Stroke stroke;
        std::weak_ptr<const rt::DisplayObject> alive;
        uint64_t clears = 0;
        size_t segments = 0;
        std::vector<DeviceBox> runs;  // the pixels under each few segments
    };
    size_t countUnchanged(const std::vector<Stroke>& strokes) const;
    void eraseFrom(size_t first, Damage& damage);
    void drawNewSegments(Drawn& drawn, Damage& damage);
    Canvas canvas() const { return Canvas(image_.get(), box_.x0, box_.y0); }

    DeviceBox box_;
    SharedSurface image_;
    std::vector<Drawn> drawn_;
};

}  // namespace render
