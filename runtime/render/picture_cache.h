#pragma once
// SVG pictures kept as images: librsvg takes milliseconds for a picture, laying down an image microseconds.
// Images are found by file name, so they outlive the module that first showed them.
#include <cstdint>
#include <map>
#include <string>

#include "runtime/core/picture.h"
#include "runtime/render/surface.h"

namespace render {

struct PixelSize {
    int width = 0, height = 0;
    auto operator<=>(const PixelSize&) const = default;
};

class PictureCache {
public:
    struct Image {
        SharedSurface surface;
        PixelSize size;
        bool opaque = false;
        bool sharp = false;  // drawn from the SVG at this size
    };

    // Images beyond the budget go, longest unused first, unless someone still holds them.
    void setBudget(size_t bytes) { budget_ = bytes; }

    Image sharp(const rt::PictureAsset& picture, PixelSize size);
    // An image near enough to `size` to be stretched to it while the picture grows or shrinks. When there is none,
    // the SVG is drawn at `spare`, which should be large enough to serve the steps to come.
    Image near(const rt::PictureAsset& picture, PixelSize size, PixelSize spare);
    void trim() { makeRoom(0); }

    size_t bytes() const { return bytes_; }
    uint64_t svgsDrawn() const { return svgsDrawn_; }

private:
    struct Key {
        std::string file;
        PixelSize size;
        bool sharp = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Image image;
        uint64_t lastUse = 0;
    };
    Image use(Entry& entry);
    Image keep(const std::string& file, Image image);
    void makeRoom(size_t bytes);

    std::map<Key, Entry> entries_;
    size_t budget_ = 0;
    size_t bytes_ = 0;
    uint64_t uses_ = 0;
    uint64_t svgsDrawn_ = 0;
};

}  // namespace render
