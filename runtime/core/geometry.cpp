/*
 * Does the arithmetic behind placing and hit testing: building, combining and inverting
 * transforms, and measuring points against segments and polygons.
 */
#include "runtime/core/geometry.h"

namespace rt {

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    Matrix m;
    if (rotationDeg == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        m.a = cs * scaleX;
        m.b = sn * scaleX;
        m.c = -sn * scaleY;
        m.d = cs * scaleY;
    }
    m.tx = x;
    m.ty = y;
    return m;
}

Matrix Matrix::operator*(const Matrix& o) const {
    Matrix m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    // The zero matrix sends every point to the origin; callers that must tell this case apart use
    // unapply().
    if (det == 0) return Matrix{0, 0, 0, 0, 0, 0};
    Matrix m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

std::optional<Point> Matrix::unapply(Point p) const {
    // Also turns away determinants that are subnormal, infinite or NaN, for which dividing gives
    // no usable point.
    if (!std::isnormal(a * d - b * c)) return std::nullopt;
    return inverted().apply(p);
}

Rect Matrix::apply(const Rect& r) const {
    Rect out;
    // The infinite edges of an empty box would turn into NaN when multiplied by zero.
    if (r.empty()) return out;
    out.include(apply(Point{r.left, r.top}));
    out.include(apply(Point{r.right, r.top}));
    out.include(apply(Point{r.left, r.bottom}));
    out.include(apply(Point{r.right, r.bottom}));
    return out;
}

double distanceToSegment(Point p, Point s0, Point s1) {
    const double dx = s1.x - s0.x, dy = s1.y - s0.y;
    const double len2 = dx * dx + dy * dy;
    double t = 0;
    // t is the nearest place along the segment, held to its ends. From (0,0) to (10,0), the point
    // (13,4) gives 1.3, cut to 1, and so a distance of 5. A segment of no length keeps t at 0 and
    // measures to s0.
    if (len2 > 0) t = std::clamp(((p.x - s0.x) * dx + (p.y - s0.y) * dy) / len2, 0.0, 1.0);
    const double qx = s0.x + t * dx - p.x, qy = s0.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

bool insideContours(const std::vector<Contour>& contours, Point p) {
    int winding = 0;
    for (const auto& c : contours) {
        const size_t n = c.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            const Point& u = c[i];
            const Point& v = c[(i + 1) % n];
            const double cross = (v.x - u.x) * (p.y - u.y) - (p.x - u.x) * (v.y - u.y);
            // An edge includes its lower y but not its upper one, so a corner level with p isn't
            // counted twice. In the square (0,0), (10,0), (10,10), (0,10), the point (5,5) gets +1
            // from the edge at x = 10 and nothing from the others.
            if (u.y <= p.y) {
                if (v.y > p.y && cross > 0) ++winding;
            } else if (v.y <= p.y && cross < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

}  // namespace rt
