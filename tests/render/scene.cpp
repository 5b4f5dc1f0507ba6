/*
 * Builds small shapes, pictures and text fields for the render tests and reads rendered frames
 * back as pixels. The shape helpers fill a path and pass it to one function that wraps it as a
 * display object. A frame owns a cairo surface: it is drawn whole on construction, and later
 * updates draw onto the same pixels, so they have to be given the stage it was made with. The
 * comparisons all read single pixels and allow a tolerance per colour channel.
 */
#include "scene.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "runtime/content/path_data.h"
#include "runtime/content/svg_picture.h"
#include "runtime/render/fonts.h"

namespace scene {

void loadTestFonts() {
    static std::once_flag once;
    // Several suites and single tests ask for the fonts in one process; only the first call loads
    // them.
    std::call_once(once, render::loadFonts, RENDER_FONTS);
}

std::shared_ptr<rt::ShapeObject> shape(rt::VectorPath path) {
    auto g = std::make_shared<rt::ShapeGeometry>();
    g->paths.push_back(std::move(path));
    // The geometry is finished after its last path is added and before an object shares it.
    g->finish();
    return std::make_shared<rt::ShapeObject>(g);
}

std::shared_ptr<rt::ShapeObject> rect(double x, double y, double w, double h, uint32_t rgb, double alpha) {
    rt::VectorPath path;
    content::roundedRect(path.commands, x, y, w, h, 0);
    path.fill = rt::Paint::solid({rgb, alpha});
    return shape(std::move(path));
}

std::shared_ptr<rt::ShapeObject> circle(double cx, double cy, double r, uint32_t rgb) {
    rt::VectorPath path;
    content::ellipse(path.commands, cx, cy, r, r);
    path.fill = rt::Paint::solid({rgb, 1});
    return shape(std::move(path));
}

std::shared_ptr<rt::PictureObject> picture(const std::string& file, double w, double h) {
    return std::make_shared<rt::PictureObject>(std::make_shared<content::SvgPicture>(RENDER_FIXTURES "/" + file), w, h);
}

std::shared_ptr<rt::TextField> text(const std::string& text, double size) {
    auto field = std::make_shared<rt::TextField>();
    field->setStyle({.size = size});
    field->setOnBaseline(true);
    field->setText(text);
    return field;
}

Frame::Frame(render::Renderer& r, const rt::Stage& stage, int w, int h)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), w_(w), h_(h) {
    r.render(stage, surface_.get());
}

int64_t Frame::update(render::Renderer& r, const rt::Stage& stage) {
    // The clock is made up: it starts at the epoch and moves on by 41 ms, a 24th of a second in
    // whole milliseconds, so no test has to wait.
    now_ += std::chrono::milliseconds(1000 / 24);
    int64_t drawn = 0;
    // Areas are summed box by box, so a pixel in two boxes would count twice.
    for (const render::DeviceBox& box : r.update(stage, surface_.get(), now_)) drawn += box.area();
    return drawn;
}

uint32_t Frame::at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    uint32_t px;
    // Rows are stride bytes apart, which may be more than 4 * width. The top byte of an RGB24
    // pixel is undefined and is masked off.
    std::memcpy(&px, data + y * stride + x * 4, 4);
    return px & 0xFFFFFF;
}

bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int s = 0; s < 24; s += 8) {
        const int d = int((a >> s) & 0xFF) - int((b >> s) & 0xFF);
        if (std::abs(d) > tolerance) return false;
    }
    return true;
}

// The right and lower limits are exclusive: 0, 0, 960, 540 covers a whole frame of that size.
int Frame::countUnlike(uint32_t rgb, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!near(at(x, y), rgb)) ++n;
    return n;
}

bool Frame::same(const Frame& other) const {
    if (w_ != other.w_ || h_ != other.h_) return false;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (!near(at(x, y), other.at(x, y), 2)) return false;
    return true;
}

// Walks this frame's size, so the other one must be at least as large.
int Frame::differences(const Frame& other, int tolerance) const {
    int n = 0;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (!near(at(x, y), other.at(x, y), tolerance)) ++n;
    return n;
}

void Frame::save(const std::string& name) const {
    cairo_surface_write_to_png(surface_.get(), (std::string(RENDER_OUTPUT) + "/" + name).c_str());
}

}  // namespace scene
