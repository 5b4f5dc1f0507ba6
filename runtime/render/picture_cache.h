#pragma once
// SVG pictures drawn once at the size they are shown and kept as images:
// librsvg takes milliseconds per picture, painting an image microseconds.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "runtime/core/picture.h"
#include "runtime/render/surface.h"

namespace render {

class PictureCache {
public:
    explicit PictureCache(size_t byteBudget = size_t(96) << 20) : budget_(byteBudget) {}
    // The picture as an image of w x h pixels (drawn on first use).
    cairo_surface_t* image(const std::shared_ptr<const rt::PictureAsset>& asset, int w, int h);
    // Drops images unused for a while once over budget; call once per frame.
    void endFrame();
    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const rt::PictureAsset> asset;
        SurfacePtr surface;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    using Key = std::tuple<const rt::PictureAsset*, int, int>;
    std::map<Key, Entry> entries_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace render
