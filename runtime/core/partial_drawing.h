#pragma once
// A shape caught part-way through being drawn with a pen.
#include "runtime/core/graphics.h"

namespace rt {

// The first `share` (0..1) of the strokes' length, path after path. A fill shows once the pen is past its path.
// The bounds stay those of the whole shape.
ShapeGeometry partlyDrawn(const ShapeGeometry& shape, double share);

}  // namespace rt
