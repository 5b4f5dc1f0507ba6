#pragma once
#include <functional>
// Draws the display tree with Cairo: shapes, pictures, texts, alpha, masks,
// glows, drawing layers and buttons in their pointer state.
#include <cairo.h>

#include "runtime/core/display_object.h"
#include "runtime/core/stage.h"
#include "runtime/render/glow.h"
#include "runtime/render/ink_cache.h"
#include "runtime/render/masked_ink.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/shape_cache.h"
#include "runtime/render/text_painter.h"
#include "runtime/render/viewport.h"

namespace render {

class Renderer {
public:
    // Composes one opaque frame of the stage, letterboxed, on an image surface.
    void render(const rt::Stage& stage, cairo_surface_t* target);

    PictureCache& pictures() { return pictures_; }
    InkCache& ink() { return ink_; }
    const MaskedInk& maskedInk() const { return masked_; }

    static constexpr uint32_t kBorder = 0x101418;  // around the letterboxed stage
    static constexpr uint32_t kStageColor = 0xFFFFFF;

private:
    void drawObject(cairo_t* cr, const rt::DisplayObject& obj, double alpha);
    void drawMasked(cairo_t* cr, const rt::DisplayObject& obj, double alpha);
    void drawGlowing(cairo_t* cr, const rt::DisplayObject& obj, double alpha);
    void drawContent(cairo_t* cr, const rt::DisplayObject& obj, double alpha);
    void fadeAsOne(cairo_t* cr, const rt::DisplayObject& obj, double alpha, const std::function<void()>& draw);
    void drawChildren(cairo_t* cr, const rt::Container& c, double alpha);
    void drawChild(cairo_t* cr, const rt::DisplayObject& child, double alpha);
    void drawPicture(cairo_t* cr, const rt::PictureObject& pic, double alpha);

    PictureCache pictures_;
    TextPainter text_;
    InkCache ink_;
    MaskedInk masked_;
    GlowCache glows_;
    ShapeCache shapes_;
    Viewport view_;
    cairo_matrix_t stageToDevice_{};
};

}  // namespace render
