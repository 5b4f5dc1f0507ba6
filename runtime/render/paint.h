#pragma once
// Vector shapes from the layout, painted with Cairo.
#include <cairo.h>

#include "runtime/core/graphics.h"
#include "runtime/core/vector_layer.h"

namespace render {

void setSourceColor(cairo_t* cr, rt::Color c, double alpha = 1);
// Fills and strokes every path of the shape, in order.
void paintShape(cairo_t* cr, const rt::ShapeGeometry& shape, double alpha = 1);
// Straight lines with round ends; consecutive joined lines of one style go
// into one path.
void paintSegments(cairo_t* cr, const rt::Segment* first, size_t count, double alpha = 1);

}  // namespace render
