#pragma once
// Vector shapes from the layout, painted with Cairo.
#include <cairo.h>

#include "runtime/core/graphics.h"

namespace render {

void setSourceColor(cairo_t* cr, rt::Color c, double alpha = 1);
// Fills and strokes every path of the shape, in order.
void paintShape(cairo_t* cr, const rt::ShapeGeometry& shape, double alpha = 1);
// The same area in opaque black, whatever the shape's paints.
void paintSilhouette(cairo_t* cr, const rt::ShapeGeometry& shape);

}  // namespace render
