#pragma once
// The outer glow: a drawing's coverage blurred, strengthened and tinted, to be laid beneath the drawing.
#include "runtime/core/display_object.h"
#include "runtime/render/display_list.h"

namespace render {

// The pixels of `within` that the glow round the items can reach. The glow's blur is in output pixels.
DeviceBox haloBox(const DisplayList& items, const rt::Glow& glow, const DeviceBox& within);
SurfacePtr haloOf(const DisplayList& items, const rt::Glow& glow, const DeviceBox& box);

// Multiplies every value of an A8 image.
void strengthen(cairo_surface_t* coverage, double factor);

}  // namespace render
