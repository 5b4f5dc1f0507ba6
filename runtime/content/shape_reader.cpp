/*
 * Builds drawable geometry from the JSON form of a shape. readShape goes through the list of
 * paths; for each, readPath joins an outline, made by the helpers of path_data, with its paints
 * and line style. A paint is a solid colour, a gradient or nothing. Faulty input ends in fail on
 * the value concerned, and the code after such a call counts on it not returning.
 */
#include "runtime/content/shape_reader.h"

#include <charconv>

#include "runtime/content/path_data.h"

namespace content {
namespace {

using Op = rt::PathCommand::Op;

rt::Paint readGradient(Value gradient) {
    gradient.allowOnly({"linear", "radial", "stops"});
    rt::Paint paint;
    if (const auto linear = gradient.find("linear")) {
        const auto n = linear->numbers(4);
        paint.kind = rt::Paint::Kind::Linear;
        paint.from = {n[0], n[1]};
        paint.to = {n[2], n[3]};
    } else if (const auto radial = gradient.find("radial")) {
        const auto n = radial->numbers(3);
        paint.kind = rt::Paint::Kind::Radial;
        paint.from = {n[0], n[1]};
        // A radial paint has no second point: the x of to carries the third number, and its y
        // stays 0.
        paint.to = {n[2], 0};
    } else {
        gradient.fail("expected a colour, \"none\", or a linear or radial gradient");
    }
    const Value stops = gradient.required("stops");
    for (const Value& stop : stops.elements(limit::kGradientStops)) {
        const auto parts = stop.elements();
        if (parts.size() != 2) stop.fail("expected [offset, colour]");
        paint.stops.push_back({parts[0].number(0, 1), readColor(parts[1])});
    }
    // Asked after the loop, so an empty list and a single stop are refused alike.
    if (paint.stops.size() < 2) stops.fail("a gradient needs at least two stops");
    return paint;
}

rt::Paint readPaint(Value paint) {
    // Whatever is not a string is taken for a gradient, which is why the message in readGradient
    // lists the colour and "none" as well.
    if (!paint.isString()) return readGradient(paint);
    return paint.text() == "none" ? rt::Paint{} : rt::Paint::solid(readColor(paint));
}

std::vector<rt::PathCommand> readPoints(Value points) {
    const auto n = points.numbers();
    if (n.size() < 4 || n.size() % 2) points.fail("expected two or more x, y pairs");
    std::vector<rt::PathCommand> out;
    // The first pair moves and the rest draw: 0, 0, 10, 0, 10, 10 becomes a Move and two Lines.
    // The outline stays open; for a polygon the caller adds the Close.
    for (size_t i = 0; i < n.size(); i += 2) out.push_back({i == 0 ? Op::Move : Op::Line, {{n[i], n[i + 1]}}});
    return out;
}

// The keys are tried in this order and the first one present decides the outline. A radius is
// looked at only beside a rect.
std::vector<rt::PathCommand> readOutline(Value path) {
    std::vector<rt::PathCommand> out;
    if (const auto d = path.find("d")) {
        if (std::string error; !parsePathData(d->text(), out, error)) d->fail(error);
    } else if (const auto rect = path.find("rect")) {
        const auto n = rect->numbers(4);
        const auto radius = path.find("radius");
        roundedRect(out, n[0], n[1], n[2], n[3], radius ? radius->number() : 0);
    } else if (const auto circle = path.find("circle")) {
        const auto n = circle->numbers(3);
        ellipse(out, n[0], n[1], n[2], n[2]);
    } else if (const auto oval = path.find("ellipse")) {
        const auto n = oval->numbers(4);
        ellipse(out, n[0], n[1], n[2], n[3]);
    } else if (const auto polygon = path.find("polygon")) {
        out = readPoints(*polygon);
        out.push_back({Op::Close, {}});
    } else if (const auto polyline = path.find("polyline")) {
        out = readPoints(*polyline);
    } else {
        path.fail("expected d, rect, circle, ellipse, polygon or polyline");
    }
    return out;
}

rt::VectorPath readPath(Value path) {
    path.allowOnly(
        {"d", "rect", "radius", "circle", "ellipse", "polygon", "polyline", "fill", "stroke", "width", "caps", "join"});
    rt::VectorPath out;
    out.commands = readOutline(path);
    const auto fill = path.find("fill"), stroke = path.find("stroke");
    if (fill) out.fill = readPaint(*fill);
    if (stroke) out.stroke = readPaint(*stroke);
    // Only a path that names neither paint turns black. "fill": "none" counts as named, so it
    // keeps the path unfilled.
    if (!fill && !stroke) out.fill = rt::Paint::solid({0x000000, 1});
    if (const auto width = path.find("width")) out.strokeWidth = width->number(0, limit::kStrokeWidth);
    if (const auto caps = path.find("caps")) out.roundCaps = caps->oneOf<bool>({{"round", true}, {"butt", false}});
    if (const auto join = path.find("join"))
        out.join = join->oneOf<rt::LineJoin>(
            {{"round", rt::LineJoin::Round}, {"miter", rt::LineJoin::Miter}, {"bevel", rt::LineJoin::Bevel}});
    return out;
}

}  // namespace

rt::Color readColor(Value color) {
    const std::string& text = color.text();
    // All characters after the # must be hex digits, since from_chars has to reach the end.
    // "#ff0000" gives 0xFF0000 with alpha 1. "#ff000080" is read as 0xFF000080: the shift drops
    // the last two digits, and these give the alpha, 128 / 255 or about 0.5. Eight digits just
    // fill the 32 bits.
    const char* end = text.data() + text.size();
    uint32_t digits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        color.fail("expected a colour #rrggbb or #rrggbbaa");
    return text.size() == 7 ? rt::Color{digits, 1} : rt::Color{digits >> 8, (digits & 0xFF) / 255.0};
}

rt::ShapeGeometry readShape(Value paths) {
    rt::ShapeGeometry shape;
    size_t segments = 0;
    for (const Value& path : paths.elements()) {
        segments += shape.paths.emplace_back(readPath(path)).commands.size();
        // parsePathData limits one outline; this sum limits them together. Three outlines of
        // 80,000 commands pass one by one, but the third brings the total to 240,000, over
        // 200,000.
        if (segments > limit::kSegmentsPerFile) path.fail(tooManySegments());
    }
    shape.finish();
    return shape;
}

// Moves and closes count too, so a rectangle with plain corners has five.
size_t segmentCount(const rt::ShapeGeometry& shape) {
    size_t count = 0;
    for (const rt::VectorPath& path : shape.paths) count += path.commands.size();
    return count;
}

}  // namespace content
