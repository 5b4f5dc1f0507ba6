#include "runtime/render/paint.h"

namespace render {
namespace {

double channel(uint32_t rgb, int shift) {
    return double((rgb >> shift) & 0xFF) / 255.0;
}

void appendPath(cairo_t* cr, const rt::VectorPath& path) {
    cairo_new_path(cr);
    for (const auto& c : path.commands) {
        switch (c.op) {
            case rt::PathCommand::Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
            case rt::PathCommand::Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
            case rt::PathCommand::Op::Cubic:
                cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
                break;
            case rt::PathCommand::Op::Close: cairo_close_path(cr); break;
        }
    }
}

void setPaint(cairo_t* cr, const rt::Paint& paint, double alpha) {
    switch (paint.kind) {
        case rt::Paint::Kind::None: setSourceColor(cr, rt::Color{}, alpha); return;  // neither fill nor stroke: black
        case rt::Paint::Kind::Solid: setSourceColor(cr, paint.color, alpha); return;
        case rt::Paint::Kind::Linear:
        case rt::Paint::Kind::Radial: {
            cairo_pattern_t* pat = paint.kind == rt::Paint::Kind::Linear
                                       ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
                                       : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.from.x,
                                                                     paint.from.y, paint.to.x);
            for (const auto& s : paint.stops)
                cairo_pattern_add_color_stop_rgba(pat, s.offset, channel(s.color.rgb, 16), channel(s.color.rgb, 8),
                                                  channel(s.color.rgb, 0), s.color.alpha * alpha);
            cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
            cairo_set_source(cr, pat);
            cairo_pattern_destroy(pat);
            return;
        }
    }
}

cairo_line_join_t joinOf(rt::LineJoin j) {
    switch (j) {
        case rt::LineJoin::Miter: return CAIRO_LINE_JOIN_MITER;
        case rt::LineJoin::Bevel: return CAIRO_LINE_JOIN_BEVEL;
        default: return CAIRO_LINE_JOIN_ROUND;
    }
}

// Fills and strokes every path in order; `use` sets the source for each of a path's paints.
template <class Use>
void paintPaths(cairo_t* cr, const rt::ShapeGeometry& shape, Use&& use) {
    for (const auto& path : shape.paths) {
        appendPath(cr, path);
        if (path.fill.visible() || !path.stroke.visible()) {
            use(path.fill);
            cairo_fill_preserve(cr);
        }
        if (path.stroke.visible() && path.strokeWidth > 0) {
            use(path.stroke);
            cairo_set_line_width(cr, path.strokeWidth);
            cairo_set_line_cap(cr, path.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, joinOf(path.join));
            cairo_stroke(cr);
        }
    }
}

}  // namespace

void setSourceColor(cairo_t* cr, rt::Color c, double alpha) {
    cairo_set_source_rgba(cr, channel(c.rgb, 16), channel(c.rgb, 8), channel(c.rgb, 0), c.alpha * alpha);
}

void paintShape(cairo_t* cr, const rt::ShapeGeometry& shape, double alpha) {
    paintPaths(cr, shape, [&](const rt::Paint& paint) { setPaint(cr, paint, alpha); });
}

void paintSilhouette(cairo_t* cr, const rt::ShapeGeometry& shape) {
    paintPaths(cr, shape, [&](const rt::Paint&) { setSourceColor(cr, rt::Color{}); });
}

}  // namespace render
