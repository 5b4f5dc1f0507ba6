#include "runtime/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/button.h"
#include "runtime/core/picture.h"
#include "runtime/core/shape.h"
#include "runtime/core/text_field.h"
#include "runtime/core/vector_layer.h"
#include "runtime/render/device_box.h"
#include "runtime/render/glow.h"
#include "runtime/render/paint.h"
#include "runtime/render/surface.h"

namespace render {
namespace {

void transformBy(cairo_t* cr, const rt::Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);
}

size_t shownChildren(const rt::Container& c) {
    size_t n = 0;
    for (const auto& child : c.children())
        if (child->visible() && !child->isMask()) ++n;
    return n;
}

}  // namespace

void Renderer::render(const rt::Stage& stage, cairo_surface_t* target) {
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    view_ = Viewport::fit(w, h);
    ContextPtr owned(cairo_create(target));
    cairo_t* cr = owned.get();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceColor(cr, rt::Color{kBorder, 1});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    cairo_translate(cr, view_.offsetX, view_.offsetY);
    cairo_scale(cr, view_.scale, view_.scale);
    cairo_rectangle(cr, 0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
    cairo_clip(cr);
    setSourceColor(cr, rt::Color{kStageColor, 1});
    cairo_paint(cr);
    cairo_get_matrix(cr, &stageToDevice_);
    drawChildren(cr, stage, 1);

    pictures_.endFrame();
    text_.endFrame();
    ink_.endFrame();
    masked_.endFrame();
    glows_.endFrame();
    shapes_.endFrame();
    cairo_surface_flush(target);
}

void Renderer::drawChild(cairo_t* cr, const rt::DisplayObject& child, double alpha) {
    if (!child.visible() || child.isMask()) return;
    cairo_save(cr);
    transformBy(cr, child.matrix());
    drawObject(cr, child, alpha);
    cairo_restore(cr);
}

void Renderer::drawChildren(cairo_t* cr, const rt::Container& c, double alpha) {
    for (const auto& child : c.children()) drawChild(cr, *child, alpha);
}

void Renderer::drawObject(cairo_t* cr, const rt::DisplayObject& obj, double alpha) {
    const double a = alpha * obj.alpha();
    if (a <= 0) return;
    if (obj.mask())
        drawMasked(cr, obj, a);
    else if (obj.glow())
        drawGlowing(cr, obj, a);
    else
        drawContent(cr, obj, a);
}

void Renderer::drawMasked(cairo_t* cr, const rt::DisplayObject& obj, double alpha) {
    const rt::DisplayObject& mask = *obj.mask();
    cairo_matrix_t here;
    cairo_get_matrix(cr, &here);
    // The mask lies where it is in the tree, whoever it masks.
    cairo_matrix_t maskPlace = stageToDevice_;
    {
        const rt::Matrix m = mask.concatenatedMatrix();
        cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_matrix_multiply(&maskPlace, &cm, &stageToDevice_);
    }
    cairo_save(cr);
    cairo_set_matrix(cr, &maskPlace);
    const DeviceBox maskBox = deviceBox(cr, mask.localBounds(), 1, view_.width, view_.height);
    DeviceBox box = maskBox;
    if (obj.kind() == rt::ObjectKind::Layer && !obj.glow()) {
        // A layer draws only within its bounds: an empty one costs nothing.
        cairo_set_matrix(cr, &here);
        box = box.meet(deviceBox(cr, obj.localBounds(), 1, view_.width, view_.height));
    }
    if (box.empty()) {
        cairo_restore(cr);
        return;  // an empty mask lets nothing show, an empty layer shows nothing
    }
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
    cairo_clip(cr);

    cairo_set_matrix(cr, &here);
    if (obj.kind() == rt::ObjectKind::Layer && !obj.glow() && alpha >= 1) {
        // Kept ink through the mask without a group, only where it can show.
        if (const InkCache::Kept* kept =
                ink_.keep(cr, static_cast<const rt::VectorLayer&>(obj), view_.width, view_.height)) {
            // Kept over the mask's whole box, so growing ink does not redo it.
            masked_.paint(cr, static_cast<const rt::VectorLayer&>(obj), *kept, maskBox, [&](cairo_t* mcr) {
                cairo_set_matrix(mcr, &maskPlace);
                drawContent(mcr, mask, 1);  // a mask's shape counts, not its alpha or visibility
            });
            cairo_restore(cr);
            return;
        }
    }
    cairo_push_group(cr);
    if (obj.glow())
        drawGlowing(cr, obj, alpha);
    else
        drawContent(cr, obj, alpha);
    cairo_pattern_t* drawing = cairo_pop_group(cr);

    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_set_matrix(cr, &maskPlace);
    drawContent(cr, mask, 1);  // a mask's shape counts, not its alpha or visibility
    cairo_pattern_t* coverage = cairo_pop_group(cr);

    cairo_set_source(cr, drawing);
    cairo_mask(cr, coverage);
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(drawing);
    cairo_restore(cr);
}

void Renderer::drawGlowing(cairo_t* cr, const rt::DisplayObject& obj, double alpha) {
    const rt::Glow& glow = *obj.glow();
    cairo_matrix_t here;
    cairo_get_matrix(cr, &here);
    const double sx = std::hypot(here.xx, here.yx), sy = std::hypot(here.xy, here.yy);
    const double reach = (std::max(glow.blurX * sx, glow.blurY * sy) / 2 + 1) * std::max(1, glow.quality);
    const DeviceBox box = deviceBox(cr, obj.localBounds(), reach, view_.width, view_.height);
    if (box.empty()) return;
    const int w = box.width(), h = box.height();
    SurfacePtr drawing(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    {
        ContextPtr dcr(cairo_create(drawing.get()));
        cairo_translate(dcr.get(), -box.x0, -box.y0);
        cairo_transform(dcr.get(), &here);
        drawContent(dcr.get(), obj, alpha);
    }
    cairo_surface_flush(drawing.get());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    setSourceColor(cr, glow.color);  // the drawing, and so its coverage, has the alpha already
    cairo_mask_surface(cr, glows_.coverage(obj, drawing.get(), glow, sx, sy), box.x0, box.y0);
    cairo_set_source_surface(cr, drawing.get(), box.x0, box.y0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Renderer::drawPicture(cairo_t* cr, const rt::PictureObject& pic, double alpha) {
    if (pic.width() <= 0 || pic.height() <= 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    constexpr int kMaxSide = 4096;
    if (m.yx == 0 && m.xy == 0 && m.xx > 0 && m.yy > 0) {
        // Upright: paint pixel for pixel at a whole-pixel position, crisp.
        double x = 0, y = 0;
        cairo_user_to_device(cr, &x, &y);
        const int pw = std::clamp(int(std::lround(pic.width() * m.xx)), 1, kMaxSide);
        const int ph = std::clamp(int(std::lround(pic.height() * m.yy)), 1, kMaxSide);
        cairo_surface_t* img = pictures_.image(pic.assetPtr(), pw, ph);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, img, std::round(x), std::round(y));
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        return;
    }
    const int pw = std::clamp(int(std::ceil(pic.width() * std::hypot(m.xx, m.yx))), 1, kMaxSide);
    const int ph = std::clamp(int(std::ceil(pic.height() * std::hypot(m.xy, m.yy))), 1, kMaxSide);
    cairo_surface_t* img = pictures_.image(pic.assetPtr(), pw, ph);
    cairo_save(cr);
    cairo_scale(cr, pic.width() / pw, pic.height() / ph);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Parts that overlap must fade as one picture: draw them opaque into a group
// clipped to the object's box, then paint the group faded.
void Renderer::fadeAsOne(cairo_t* cr, const rt::DisplayObject& obj, double alpha, const std::function<void()>& draw) {
    const DeviceBox box = deviceBox(cr, obj.localBounds(), 2, view_.width, view_.height);
    if (box.empty()) return;
    cairo_save(cr);
    cairo_matrix_t here;
    cairo_get_matrix(cr, &here);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
    cairo_clip(cr);
    cairo_set_matrix(cr, &here);
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Renderer::drawContent(cairo_t* cr, const rt::DisplayObject& obj, double alpha) {
    switch (obj.kind()) {
        case rt::ObjectKind::Shape: {
            const auto& shapeObj = static_cast<const rt::ShapeObject&>(obj);
            const auto& shape = shapeObj.geometry();
            if (ShapeCache::worthKeeping(shape)) {
                cairo_matrix_t m;
                cairo_get_matrix(cr, &m);
                if (m.yx == 0 && m.xy == 0 && m.xx > 0 && m.yy > 0 &&
                    shapes_.paint(cr, shapeObj.geometryPtr(), alpha, view_.width, view_.height))
                    return;
            }
            if (alpha < 1 && shape.paths.size() > 1)
                fadeAsOne(cr, obj, alpha, [&] { paintShape(cr, shape, 1); });
            else
                paintShape(cr, shape, alpha);
            return;
        }
        case rt::ObjectKind::Picture: drawPicture(cr, static_cast<const rt::PictureObject&>(obj), alpha); return;
        case rt::ObjectKind::Text: text_.paint(cr, static_cast<const rt::TextField&>(obj), alpha); return;
        case rt::ObjectKind::Button: {
            const auto& button = static_cast<const rt::Button&>(obj);
            if (const rt::DisplayObject* shown = button.shown()) drawChild(cr, *shown, alpha);
            return;
        }
        case rt::ObjectKind::Layer: {
            const auto& layer = static_cast<const rt::VectorLayer&>(obj);
            if (ink_.paint(cr, layer, alpha, view_.width, view_.height)) return;
            paintSegments(cr, layer.segments().data(), layer.segments().size(), alpha);
            drawChildren(cr, layer, alpha);
            return;
        }
        case rt::ObjectKind::Clip:
        case rt::ObjectKind::Slot:
        case rt::ObjectKind::Stage: {
            const auto& c = static_cast<const rt::Container&>(obj);
            if (alpha < 1 && shownChildren(c) > 1)
                fadeAsOne(cr, obj, alpha, [&] { drawChildren(cr, c, 1); });
            else
                drawChildren(cr, c, alpha);
            return;
        }
    }
}

}  // namespace render
