#include "scene.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "runtime/content/path_data.h"
#include "runtime/render/fonts.h"

namespace scene {

void loadTestFonts() {
    static const bool once = [] {
        std::stringstream dirs(RENDER_FONT_DIRS);
        std::string dir;
        int n = 0;
        while (std::getline(dirs, dir, ':')) n += render::loadFonts(dir);
        return n > 0;
    }();
    (void)once;
}

namespace {
std::shared_ptr<rt::ShapeObject> filled(std::vector<rt::PathCommand> cmds, uint32_t rgb) {
    auto g = std::make_shared<rt::ShapeGeometry>();
    rt::VectorPath p;
    p.commands = std::move(cmds);
    p.fill = rt::Paint::solid(rt::Color{rgb, 1});
    g->paths.push_back(std::move(p));
    g->finish();
    return std::make_shared<rt::ShapeObject>(g);
}
}  // namespace

std::shared_ptr<rt::ShapeObject> rect(double x, double y, double w, double h, uint32_t rgb) {
    std::vector<rt::PathCommand> c;
    content::roundedRect(c, x, y, w, h, 0);
    return filled(std::move(c), rgb);
}

std::shared_ptr<rt::ShapeObject> circle(double cx, double cy, double r, uint32_t rgb) {
    std::vector<rt::PathCommand> c;
    content::ellipse(c, cx, cy, r, r);
    return filled(std::move(c), rgb);
}

Frame::Frame(render::Renderer& r, const rt::Stage& stage, int w, int h)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), w_(w), h_(h) {
    r.render(stage, surface_.get());
}

uint32_t Frame::at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    uint32_t px;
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
