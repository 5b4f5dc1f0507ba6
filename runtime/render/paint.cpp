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

// Sets the paint as source; returns false for no paint.
bool setPaint(cairo_t* cr, const rt::Paint& paint, double alpha) {
    switch (paint.kind) {
        case rt::Paint::Kind::None: return false;
        case rt::Paint::Kind::Solid: setSourceColor(cr, paint.color, alpha); return true;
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
            return true;
        }
    }
    return false;
}

cairo_line_join_t joinOf(rt::LineJoin j) {
    switch (j) {
        case rt::LineJoin::Miter: return CAIRO_LINE_JOIN_MITER;
        case rt::LineJoin::Bevel: return CAIRO_LINE_JOIN_BEVEL;
        default: return CAIRO_LINE_JOIN_ROUND;
    }
}

}  // namespace

void setSourceColor(cairo_t* cr, rt::Color c, double alpha) {
    cairo_set_source_rgba(cr, channel(c.rgb, 16), channel(c.rgb, 8), channel(c.rgb, 0), c.alpha * alpha);
}

void paintShape(cairo_t* cr, const rt::ShapeGeometry& shape, double alpha) {
    for (const auto& path : shape.paths) {
        const bool fill = path.fill.visible() || !path.stroke.visible();
        appendPath(cr, path);
        if (fill) {
            if (path.fill.visible())
                setPaint(cr, path.fill, alpha);
            else
                setSourceColor(cr, rt::Color{0, 1}, alpha);  // neither fill nor stroke: black
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            if (path.stroke.visible())
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (path.stroke.visible() && path.strokeWidth > 0) {
            setPaint(cr, path.stroke, alpha);
            cairo_set_line_width(cr, path.strokeWidth);
            cairo_set_line_cap(cr, path.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, joinOf(path.join));
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
}

void paintSegments(cairo_t* cr, const rt::Segment* first, size_t count, double alpha) {
    constexpr size_t kMaxRun = 64;  // long paths make Cairo's stroker slow
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    size_t i = 0;
    while (i < count) {
        const rt::Segment& head = first[i];
        cairo_new_path(cr);
        cairo_move_to(cr, head.from.x, head.from.y);
        cairo_line_to(cr, head.to.x, head.to.y);
        size_t j = i + 1;
        // Opaque ink only: a joined path would not show where translucent lines overlap.
        if (head.style.color.alpha * alpha >= 1) {
            while (j < count && j - i < kMaxRun && first[j].from == first[j - 1].to &&
                   first[j].style.width == head.style.width && first[j].style.color == head.style.color) {
                cairo_line_to(cr, first[j].to.x, first[j].to.y);
                ++j;
            }
        }
        setSourceColor(cr, head.style.color, alpha);
        cairo_set_line_width(cr, head.style.width);
        cairo_stroke(cr);
        i = j;
    }
}

}  // namespace render
