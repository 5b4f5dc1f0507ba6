/*
 * Turns path commands into polygons, tests points against them, and blends two shapes into one
 * between them. Hit tests read the contours and bounds that finish() derives, so finish() must run
 * after any change to the commands or the stroke. Curves become straight pieces there, once, and
 * not at each test.
 */
#include "runtime/core/graphics.h"

namespace rt {
namespace {

constexpr int kCurveSteps = 12;

Point cubicAt(Point p0, Point c1, Point c2, Point p1, double t) {
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p1.x,
            u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p1.y};
}

Color blendColor(Color a, Color b, double t) {
    auto ch = [&](int shift) {
        const double ca = (a.rgb >> shift) & 0xFF, cb = (b.rgb >> shift) & 0xFF;
        // Halfway from 0x00 to 0xFF is 127.5, rounded to 128. With t from 0 to 1 a channel stays
        // within its 8 bits and can't spill into the next.
        return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return {ch(16) | ch(8) | ch(0), a.alpha + (b.alpha - a.alpha) * t};
}

Paint blendPaint(const Paint& a, const Paint& b, double t) {
    Paint p = a;
    // Unless both paints are solid, the first one is kept unchanged for the whole blend.
    if (a.kind == Paint::Kind::Solid && b.kind == Paint::Kind::Solid) p.color = blendColor(a.color, b.color, t);
    return p;
}

}  // namespace

void VectorPath::finish() {
    contours.clear();
    closed.clear();
    bounds = Rect{};
    Point pen;
    for (const auto& cmd : commands) {
        if (cmd.op == PathCommand::Op::Move) pen = cmd.p[0];
        // What follows a closed contour is a new one, from where that began.
        if (cmd.op == PathCommand::Op::Move || contours.empty() || closed.back()) {
            contours.push_back({pen});
            closed.push_back(false);
        }
        Contour& contour = contours.back();
        switch (cmd.op) {
            case PathCommand::Op::Move: break;
            case PathCommand::Op::Line: contour.push_back(cmd.p[0]); break;
            case PathCommand::Op::Cubic:
                for (int i = 1; i <= kCurveSteps; ++i)
                    contour.push_back(cubicAt(pen, cmd.p[0], cmd.p[1], cmd.p[2], double(i) / kCurveSteps));
                break;
            case PathCommand::Op::Close: closed.back() = true; break;
        }
        // The pen moves only after the command, as a curve needs its starting point for each of
        // its pieces. Closing takes it back to the contour's start.
        pen = closed.back() ? contour.front() : contour.back();
    }
    for (const auto& c : contours)
        for (const auto& p : c) bounds.include(p);
    // The stroke lies half on each side of the line: a width of 4 adds 2 all round.
    if (stroke.visible()) bounds = bounds.inflated(strokeWidth / 2);
}

bool VectorPath::hit(Point p) const {
    if (!bounds.contains(p)) return false;
    // The fill treats open contours as closed too, whereas the stroke below draws the last side
    // only where there was a Close.
    if (fill.visible() && insideContours(contours, p)) return true;
    if (!stroke.visible()) return false;
    const double r = strokeWidth / 2;
    for (size_t ci = 0; ci < contours.size(); ++ci) {
        const auto& c = contours[ci];
        // A lone point has no segments for the loop below, so its stroke is tested as a round dot.
        if (c.size() == 1 && distanceToSegment(p, c[0], c[0]) <= r) return true;
        for (size_t i = 1; i < c.size(); ++i)
            if (distanceToSegment(p, c[i - 1], c[i]) <= r) return true;
        if (closed[ci] && c.size() > 2 && distanceToSegment(p, c.back(), c.front()) <= r) return true;
    }
    return false;
}

void ShapeGeometry::finish() {
    bounds = Rect{};
    for (auto& path : paths) {
        path.finish();
        bounds.include(path.bounds);
    }
}

bool ShapeGeometry::hit(Point p) const {
    if (!bounds.contains(p)) return false;
    for (const auto& path : paths)
        if (path.hit(p)) return true;
    return false;
}

bool sameStructure(const ShapeGeometry& a, const ShapeGeometry& b) {
    if (a.paths.size() != b.paths.size()) return false;
    for (size_t i = 0; i < a.paths.size(); ++i) {
        const auto& ca = a.paths[i].commands;
        const auto& cb = b.paths[i].commands;
        if (ca.size() != cb.size()) return false;
        for (size_t k = 0; k < ca.size(); ++k)
            if (ca[k].op != cb[k].op) return false;
    }
    return true;
}

// Needs sameStructure(a, b) to hold: paths and commands of b are read by a's indices, without a
// check. At t = 0 the result has a's points, at t = 1 those of b.
ShapeGeometry blendShapes(const ShapeGeometry& a, const ShapeGeometry& b, double t) {
    ShapeGeometry out = a;
    for (size_t i = 0; i < out.paths.size(); ++i) {
        auto& path = out.paths[i];
        const auto& other = b.paths[i];
        for (size_t k = 0; k < path.commands.size(); ++k)
            for (int j = 0; j < 3; ++j) path.commands[k].p[j] = lerp(path.commands[k].p[j], other.commands[k].p[j], t);
        path.fill = blendPaint(path.fill, other.fill, t);
        path.stroke = blendPaint(path.stroke, other.stroke, t);
        path.strokeWidth += (other.strokeWidth - path.strokeWidth) * t;
    }
    // The contours and bounds copied from a don't fit the blended points, so they are rebuilt.
    out.finish();
    return out;
}

}  // namespace rt
