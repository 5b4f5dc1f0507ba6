#include "runtime/render/picture_cache.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <vector>

#include "runtime/content/svg_picture.h"

namespace render {

cairo_surface_t* PictureCache::image(const std::shared_ptr<const rt::PictureAsset>& asset, int w, int h) {
    const Key key{asset.get(), w, h};
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.asset.lock() == asset) {
        it->second.lastUsed = frame_;
        return it->second.surface.get();
    }
    if (it != entries_.end()) {  // an old asset's address, reused
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (auto* svg = dynamic_cast<const content::SvgPicture*>(asset.get()); svg && svg->handle()) {
        ContextPtr cr(cairo_create(surface.get()));
        RsvgRectangle viewport{0, 0, double(w), double(h)};
        rsvg_handle_render_document(svg->handle(), cr.get(), &viewport, nullptr);
    }
    cairo_surface_flush(surface.get());
    Entry e;
    e.asset = asset;
    e.bytes = size_t(cairo_image_surface_get_stride(surface.get())) * size_t(h);
    e.surface = std::move(surface);
    e.lastUsed = frame_;
    bytes_ += e.bytes;
    auto* raw = e.surface.get();
    entries_.emplace(key, std::move(e));
    return raw;
}

void PictureCache::endFrame() {
    ++frame_;
    if (bytes_ <= budget_) return;
    // Oldest first, but never what the frame just drawn used.
    std::vector<std::pair<uint64_t, Key>> byAge;
    for (const auto& [k, e] : entries_) byAge.emplace_back(e.lastUsed, k);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [used, k] : byAge) {
        if (bytes_ <= budget_ || used + 1 >= frame_) break;
        auto it = entries_.find(k);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}

}  // namespace render
