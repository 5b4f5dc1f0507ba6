#pragma once
// Small display trees built by hand, a stage to hold them, and pixel reading.
#include <cairo.h>
#include <gtest/gtest.h>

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

std::shared_ptr<rt::ShapeObject> shape(rt::VectorPath path);
std::shared_ptr<rt::ShapeObject> rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1);
std::shared_ptr<rt::ShapeObject> circle(double cx, double cy, double r, uint32_t rgb);
// A picture of the fixtures, read anew as by another module.
std::shared_ptr<rt::PictureObject> picture(const std::string& file, double w, double h);
std::shared_ptr<rt::TextField> text(const std::string& text, double size);

// An empty stage and a renderer.
struct Test : ::testing::Test {
    static void SetUpTestSuite() { loadTestFonts(); }

    testing_player::Player player{RENDER_FIXTURES};
    rt::Stage& stage = player.stage();
    render::Renderer renderer;
};

// A rendered frame, read back pixel by pixel (in output pixels).
class Frame {
public:
    Frame(render::Renderer& r, const rt::Stage& stage, int w, int h);
    // Draws what has changed, one frame's time later; returns how many pixels were drawn.
    int64_t update(render::Renderer& r, const rt::Stage& stage);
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
    render::Clock::time_point now_;
};

bool near(uint32_t a, uint32_t b, int tolerance = 24);

}  // namespace scene
