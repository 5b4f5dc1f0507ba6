#pragma once
// Owning handles for Cairo objects.
#include <cairo.h>

#include <memory>

namespace render {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextPtr = std::unique_ptr<cairo_t, ContextRelease>;
// An image held by a cache and by the display lists that show it.
using SharedSurface = std::shared_ptr<cairo_surface_t>;

// A clear image.
inline SurfacePtr makeImage(cairo_format_t format, int w, int h) {
    return SurfacePtr(cairo_image_surface_create(format, w, h));
}

}  // namespace render
