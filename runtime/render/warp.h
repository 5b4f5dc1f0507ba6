#pragma once
// Turned and stretched images. Cairo smooths every pixel of these alike; our pictures are mostly clear or flat, and
// passing over such pixels is several times as fast.
#include "runtime/render/canvas.h"

namespace render {

// Draws `image`, whose top left pixel is at (0, 0), over the canvas; `place` takes it to the output.
void drawWarped(const Canvas& canvas, const Canvas& image, const rt::Matrix& place, double alpha);

}  // namespace render
