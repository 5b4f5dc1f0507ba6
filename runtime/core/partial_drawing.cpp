#include "runtime/core/partial_drawing.h"

namespace rt {
namespace {

using Op = PathCommand::Op;
constexpr int kCurveSteps = 24;

// The part of a curve before the parameter t (de Casteljau).
PathCommand curveUpTo(Point from, const PathCommand& curve, double t) {
    const Point a = lerp(from, curve.p[0], t), b = lerp(curve.p[0], curve.p[1], t), c = lerp(curve.p[1], curve.p[2], t);
    const Point ab = lerp(a, b, t);
    return {Op::Cubic, {a, ab, lerp(ab, lerp(b, c, t), t)}};
}

// Follows paths until it has gone its length.
class Pen {
public:
    explicit Pen(double length) : length_(length) {}
    double travelled() const { return travelled_; }
    bool stopped() const { return travelled_ >= length_; }

    // The commands of the path as far as the pen gets.
    std::vector<PathCommand> follow(const VectorPath& path) {
        std::vector<PathCommand> drawn;
        for (const PathCommand& command : path.commands) {
            if (stopped()) break;
            drawn.push_back(follow(command));
        }
        return drawn;
    }

private:
    PathCommand follow(const PathCommand& command) {
        if (command.op == Op::Move) {
            at_ = start_ = command.p[0];
            return command;
        }
        if (command.op == Op::Cubic) {
            const Point from = at_;
            for (int step = 1; step <= kCurveSteps; ++step) {
                const double part = goTowards(curveUpTo(from, command, double(step) / kCurveSteps).p[2]);
                if (part < 1) return curveUpTo(from, command, (step - 1 + part) / kCurveSteps);
            }
            return command;
        }
        return goTowards(command.op == Op::Close ? start_ : command.p[0]) < 1 ? PathCommand{Op::Line, {at_}} : command;
    }

    // Returns the share of the way that the pen went.
    double goTowards(Point to) {
        const double way = std::hypot(to.x - at_.x, to.y - at_.y);
        const double part = way > length_ - travelled_ ? (length_ - travelled_) / way : 1;
        travelled_ = std::min(length_, travelled_ + way);
        at_ = lerp(at_, to, part);
        return part;
    }

    double length_;
    double travelled_ = 0;
    Point at_, start_;
};

double strokeLength(const ShapeGeometry& shape) {
    Pen pen(std::numeric_limits<double>::infinity());
    for (const VectorPath& path : shape.paths)
        if (path.stroke.visible()) pen.follow(path);
    return pen.travelled();
}

}  // namespace

ShapeGeometry partlyDrawn(const ShapeGeometry& shape, double share) {
    ShapeGeometry out;
    // A shape that is only a dot has no length, yet shows as soon as the pen comes down.
    Pen pen(share * std::max(strokeLength(shape), 1e-9));
    for (const VectorPath& path : shape.paths) {
        if (pen.stopped()) break;
        VectorPath& part = out.paths.emplace_back(path);
        if (path.stroke.visible()) part.commands = pen.follow(path);
        if (pen.stopped()) {
            part.fill = {};
            part.roundCaps = true;
        }
    }
    out.finish();
    out.bounds = shape.bounds;
    return out;
}

}  // namespace rt
