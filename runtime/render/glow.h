#pragma once
// The outer glow: the drawing's coverage blurred, strengthened and tinted,
// laid beneath the drawing.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/display_object.h"
#include "runtime/render/surface.h"

namespace render {

// Box-blurs an A8 surface in place, `passes` times, with the given box
// widths in pixels, then multiplies its coverage by `strength`.
void blurCoverage(cairo_surface_t* a8, double boxX, double boxY, int passes, double strength);

// The glow's coverage for `drawing` (an ARGB image): its alpha blurred and
// strengthened. `scale` converts stage units to pixels.
SurfacePtr glowCoverage(cairo_surface_t* drawing, const rt::Glow& glow, double scaleX, double scaleY);

// Blurring takes most of a glow's cost: the coverage is kept per object and
// made again only when the object's drawing or the glow changes.
class GlowCache {
public:
    cairo_surface_t* coverage(const rt::DisplayObject& obj, cairo_surface_t* drawing, const rt::Glow& glow,
                              double scaleX, double scaleY);
    void endFrame();

private:
    struct Entry {
        std::weak_ptr<const rt::DisplayObject> alive;
        rt::Glow glow;
        double scaleX = 0, scaleY = 0;
        std::vector<unsigned char> drawing;  // the pixels the coverage was made from
        int w = 0, h = 0;
        SurfacePtr coverage;
        uint64_t lastUsed = 0;
    };
    std::map<const rt::DisplayObject*, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace render
