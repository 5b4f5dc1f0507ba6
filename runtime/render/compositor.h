#pragma once
// Draws display lists.
#include <cstdint>

#include "runtime/render/canvas.h"
#include "runtime/render/display_list.h"

namespace render {

// Replaces the canvas's pixels by the items on a ground of colour `argb`.
void compose(const Canvas& canvas, const DisplayList& items, uint32_t argb);

// How much of each pixel of `box` the items cover, as an A8 image.
SurfacePtr coverageOf(const DisplayList& items, const DeviceBox& box);

}  // namespace render
