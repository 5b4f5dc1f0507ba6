#pragma once
// Drawing layers kept as images: each new segment is added to the image of
// its layer, so a frame costs the same however much ink is already there.
// The image is drawn anew only when a layer is cleared, a stroke layer is
// removed, or the layer moves on the output.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/core/vector_layer.h"
#include "runtime/render/device_box.h"
#include "runtime/render/surface.h"

namespace render {

class InkCache {
public:
    // Below this many segments a layer is drawn as vectors, with no image.
    static constexpr size_t kCacheFrom = 128;

    // Paints the layer and the layers inside it with cr's matrix as the
    // layer's placement on a w x h output. Returns false when the layer holds
    // something other than plain drawing layers; the caller then draws it.
    bool paint(cairo_t* cr, const rt::VectorLayer& layer, double alpha, int w, int h);

    // A layer's image in output pixels, and the whole pixels its ink can touch.
    struct Kept {
        cairo_surface_t* image = nullptr;
        DeviceBox box;
        // Each change to any image gets a new serial. `changed` holds the
        // pixels this one touched (all of the image after a full redraw).
        uint64_t serial = 0, before = 0;
        DeviceBox changed;
    };
    // Brings the layer's image up to date, as paint does, without painting it.
    // Null when the layer is drawn as vectors (or by the caller) instead.
    const Kept* keep(cairo_t* cr, const rt::VectorLayer& layer, int w, int h);
    // Forgets the images of layers not drawn since the last call.
    void endFrame();

    // How many times an image was drawn anew (tests and benchmarks).
    uint64_t fullRedraws() const { return fullRedraws_; }

private:
    struct Item {
        const rt::VectorLayer* layer = nullptr;
        std::weak_ptr<const rt::DisplayObject> alive;
        size_t segments = 0;  // drawn into the image
        uint64_t clears = 0;
        rt::Matrix place;  // in the top layer's coordinates
        double alpha = 1;
    };
    struct Entry {
        std::weak_ptr<const rt::DisplayObject> alive;
        SurfacePtr image;
        Kept kept;
        int w = 0, h = 0;
        cairo_matrix_t device{};
        std::vector<Item> items;
        uint64_t lastUsed = 0;
    };
    static bool collect(const rt::VectorLayer& layer, const rt::Matrix& place, double alpha, std::vector<Item>& out);
    static bool canAppend(const Entry& e, const std::vector<Item>& now, const cairo_matrix_t& device, int w, int h);
    void redraw(Entry& e, const std::vector<Item>& now, const cairo_matrix_t& device, int w, int h);
    // Draws the item's segments from `from` on; returns the pixels they touch.
    static DeviceBox drawNew(cairo_t* cr, const cairo_matrix_t& device, const Item& item, size_t from, int w, int h);

    std::map<const rt::VectorLayer*, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t fullRedraws_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace render
