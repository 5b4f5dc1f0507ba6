#pragma once
// Colours and shapes, as module files write them.
#include "runtime/content/json_file.h"
#include "runtime/core/graphics.h"

namespace content {

rt::Color readColor(Value color);
rt::ShapeGeometry readShape(Value paths);
size_t segmentCount(const rt::ShapeGeometry& shape);

}  // namespace content
