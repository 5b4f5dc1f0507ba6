#include "runtime/render/picture_cache.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "runtime/content/svg_picture.h"
#include "runtime/render/canvas.h"

namespace render {
namespace {

// Image pixels for each pixel shown: fewer look blurred, more shimmer.
constexpr double kMinDetail = 0.75, kMaxDetail = 2;

double detail(PixelSize image, PixelSize shown) {
    return std::min(double(image.width) / shown.width, double(image.height) / shown.height);
}

size_t bytesOf(PixelSize size) {
    constexpr size_t kBookkeeping = 1024;
    return size_t(size.width) * size_t(size.height) * 4 + kBookkeeping;
}

bool isOpaque(const Canvas& canvas) {
    for (int y = 0; y < canvas.box().height(); ++y) {
        uint32_t all = 0xFF000000;
        const uint32_t* row = canvas.pixel(0, y);
        for (int x = 0; x < canvas.box().width(); ++x) all &= row[x];
        if (all != 0xFF000000) return false;
    }
    return true;
}

PictureCache::Image drawSvg(const rt::PictureAsset& picture, PixelSize size) {
    SurfacePtr surface = makeImage(CAIRO_FORMAT_ARGB32, size.width, size.height);
    const Canvas canvas(surface.get());
    if (const auto* svg = dynamic_cast<const content::SvgPicture*>(&picture)) {
        const ContextPtr cr = canvas.context();
        // Stretched by the matrix: a viewport of another shape would keep the picture's own.
        cairo_scale(cr.get(), size.width / svg->width(), size.height / svg->height());
        const RsvgRectangle viewport{0, 0, svg->width(), svg->height()};
        rsvg_handle_render_document(svg->handle(), cr.get(), &viewport, nullptr);
        cairo_surface_mark_dirty(surface.get());
    }
    return {.surface = std::move(surface), .size = size, .opaque = isOpaque(canvas), .sharp = true};
}

PictureCache::Image halved(const PictureCache::Image& image) {
    const PixelSize size{(image.size.width + 1) / 2, (image.size.height + 1) / 2};
    SurfacePtr surface = makeImage(CAIRO_FORMAT_ARGB32, size.width, size.height);
    const ContextPtr cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), double(size.width) / image.size.width, double(size.height) / image.size.height);
    cairo_set_source_surface(cr.get(), image.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cr.get());
    return {.surface = std::move(surface), .size = size, .opaque = image.opaque, .sharp = false};
}

}  // namespace

PictureCache::Image PictureCache::sharp(const rt::PictureAsset& picture, PixelSize size) {
    if (const auto found = entries_.find({picture.file(), size, true}); found != entries_.end())
        return use(found->second);
    makeRoom(bytesOf(size));
    ++svgsDrawn_;
    return keep(picture.file(), drawSvg(picture, size));
}

PictureCache::Image PictureCache::near(const rt::PictureAsset& picture, PixelSize size, PixelSize spare) {
    const std::string& file = picture.file();
    // The smallest image with full detail; failing that, the largest.
    const auto rank = [size](const Entry& entry) {
        const double d = detail(entry.image.size, size);
        return std::pair{d < 1, std::abs(d - 1)};
    };
    Entry* best = nullptr;
    for (auto it = entries_.lower_bound({file, {}}); it != entries_.end() && it->first.file == file; ++it)
        if (!best || rank(it->second) < rank(*best)) best = &it->second;

    Image image = best && detail(best->image.size, size) >= kMinDetail ? use(*best) : sharp(picture, spare);
    while (detail(image.size, size) > kMaxDetail) image = keep(file, halved(image));
    return image;
}

PictureCache::Image PictureCache::use(Entry& entry) {
    entry.lastUse = ++uses_;
    return entry.image;
}

PictureCache::Image PictureCache::keep(const std::string& file, Image image) {
    const auto [entry, added] = entries_.try_emplace({file, image.size, image.sharp}, Entry{image});
    if (added) bytes_ += bytesOf(image.size);
    return use(entry->second);
}

void PictureCache::makeRoom(size_t bytes) {
    const auto rank = [](const auto& e) { return std::pair{e.second.image.surface.use_count() > 1, e.second.lastUse}; };
    while (bytes_ + bytes > budget_ && !entries_.empty()) {
        const auto oldest = std::ranges::min_element(entries_, {}, rank);
        if (oldest->second.image.surface.use_count() > 1) return;
        bytes_ -= bytesOf(oldest->first.size);
        entries_.erase(oldest);
    }
}

}  // namespace render
