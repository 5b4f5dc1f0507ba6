#pragma once
// Small display trees built by hand, a stage to hold them, and pixel reading.
#include <cairo.h>

#include <memory>
#include <string>

#include "runtime/core/shape.h"
#include "runtime/core/stage.h"
#include "runtime/core/vector_layer.h"
#include "runtime/render/renderer.h"
#include "runtime/render/surface.h"
#include "runtime/testing/player.h"

namespace scene {

void loadTestFonts();

std::shared_ptr<rt::ShapeObject> rect(double x, double y, double w, double h, uint32_t rgb);
std::shared_ptr<rt::ShapeObject> circle(double cx, double cy, double r, uint32_t rgb);

// A rendered frame, read back pixel by pixel (in output pixels).
class Frame {
public:
    Frame(render::Renderer& r, const rt::Stage& stage, int w, int h);
    uint32_t at(int x, int y) const;  // 0xRRGGBB
    // Pixels in the box that differ from `rgb` by more than a little.
    int countUnlike(uint32_t rgb, int x0, int y0, int x1, int y1) const;
    bool same(const Frame& other) const;
    // Pixels that differ from the other frame's by more than the tolerance.
    int differences(const Frame& other, int tolerance) const;
    void save(const std::string& name) const;  // into the test output folder
    int width() const { return w_; }
    int height() const { return h_; }

private:
    render::SurfacePtr surface_;
    int w_, h_;
};

bool near(uint32_t a, uint32_t b, int tolerance = 24);

}  // namespace scene
