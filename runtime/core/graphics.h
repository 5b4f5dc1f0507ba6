#pragma once
// Vector shapes as the layout describes them: paths with fills and strokes.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/geometry.h"

namespace rt {

struct Color {
    uint32_t rgb = 0;  // 0xRRGGBB
    double alpha = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct GradientStop {
    double offset = 0;
    Color color;
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                      // Solid
    std::vector<GradientStop> stops;  // Linear and Radial
    Point from, to;                   // Linear: from -> to; Radial: centre `from`, radius `to.x`
    bool visible() const { return kind != Kind::None; }
    static Paint solid(Color c) {
        Paint p;
        p.kind = Kind::Solid;
        p.color = c;
        return p;
    }
};

struct PathCommand {
    enum class Op { Move, Line, Cubic, Close };
    Op op = Op::Move;
    Point p[3];  // Move/Line: p[0]; Cubic: control 1, control 2, end
};

enum class LineJoin { Round, Miter, Bevel };

struct VectorPath {
    std::vector<PathCommand> commands;
    Paint fill;
    Paint stroke;
    double strokeWidth = 1;
    bool roundCaps = true;
    LineJoin join = LineJoin::Round;

    // Flattened outline, built once by finish(); used for hit tests and bounds.
    std::vector<Contour> contours;
    std::vector<bool> closed;
    Rect bounds;

    void finish();
    bool hit(Point p) const;
};

// A static drawing: paths painted in order.
struct ShapeGeometry {
    std::vector<VectorPath> paths;
    Rect bounds;
    void finish();
    bool hit(Point p) const;
};

// Interpolates two shapes of the same structure (a shape tween); t in [0, 1].
ShapeGeometry blendShapes(const ShapeGeometry& a, const ShapeGeometry& b, double t);
bool sameStructure(const ShapeGeometry& a, const ShapeGeometry& b);

}  // namespace rt
