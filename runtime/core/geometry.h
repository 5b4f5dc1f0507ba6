#pragma once
// Points, boxes and affine transforms in stage units (1280 x 720 stage).
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

struct Rect {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static Rect fromXYWH(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    bool empty() const { return !(right >= left && bottom >= top); }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    void include(Point p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    void include(const Rect& r) {
        if (r.empty()) return;
        include(Point{r.left, r.top});
        include(Point{r.right, r.bottom});
    }
    Rect inflated(double d) const { return empty() ? *this : Rect{left - d, top - d, right + d, bottom + d}; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // Boxes that only touch at an edge count as overlapping.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg);
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: (this * other)(p) == this(other(p)).
    Matrix operator*(const Matrix& o) const;
    // All zero when there is no inverse.
    Matrix inverted() const;
    // The point that maps to p; none where the transform leaves no area, as a scale of 0 does.
    std::optional<Point> unapply(Point p) const;
    Rect apply(const Rect& r) const;
    bool operator==(const Matrix&) const = default;
};

double distanceToSegment(Point p, Point s0, Point s1);

// A closed polygon contour; several make one filled region (non-zero winding).
using Contour = std::vector<Point>;
bool insideContours(const std::vector<Contour>& contours, Point p);

}  // namespace rt
