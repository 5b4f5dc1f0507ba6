#pragma once
// The outer glow: the drawing's coverage blurred, strengthened and tinted,
// laid beneath the drawing.
#include <cairo.h>

#include "runtime/core/display_object.h"

namespace render {

// Box-blurs an A8 surface in place, `passes` times, with the given box
// widths in pixels, then multiplies its coverage by `strength`.
void blurCoverage(cairo_surface_t* a8, double boxX, double boxY, int passes, double strength);

// Paints the glow of `drawing` (an ARGB image placed at device x0, y0) on cr,
// whose matrix must be the identity. `scale` converts stage units to pixels.
void paintGlow(cairo_t* cr, cairo_surface_t* drawing, int x0, int y0, const rt::Glow& glow, double scaleX,
               double scaleY);

} // namespace render
