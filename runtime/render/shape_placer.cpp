/*
 * Decides for each shape between drawing its paths and copying a ready-made image. place snaps the
 * shape to a grid, finds its box and compares the result with what its owner showed when first
 * placed: as long as they are equal, the stamp is returned. stampOf finds that image by
 * fingerprint and size, or composes it from the paths. endFrame ages the memory of owners and
 * trims the stamps to a budget.
 */
#include "runtime/render/shape_placer.h"

#include <bit>
#include <cmath>

#include "runtime/render/compositor.h"

namespace render {
namespace {

// Larger shapes are mostly plain fill, which Cairo does about as fast, and making their stamps would slow a page's
// first frame.
constexpr int64_t kLargestStamp = 300'000;
// Places are rounded to this, so that few stamps of a shape are needed.
constexpr double kStepsPerPixel = 4;

// A shape's bounds leave out the tips of mitred corners, and a little of each curve.
rt::Rect paintedBounds(const rt::ShapeGeometry& shape) {
    constexpr double kLongestMitre = 5, kCurveError = 0.005;
    double margin = 0;
    for (const rt::VectorPath& path : shape.paths)
        if (path.stroke.visible() && path.join == rt::LineJoin::Miter)
            margin = std::max(margin, path.strokeWidth * kLongestMitre);
    // For a shape 200 across at its widest with a mitred stroke of 2, the margin is 2 * 5 + 200 *
    // 0.005 = 11 on each side.
    return shape.bounds.inflated(margin + kCurveError * std::max(shape.bounds.width(), shape.bounds.height()));
}

// 64 bits that stand for everything added.
class Fingerprint {
public:
    void add(std::initializer_list<double> values) {
        for (const double value : values) {
            // Bits are hashed, not values, so 0.0 and -0.0 differ, which costs no more than a
            // second stamp. Multiplying carries changes only upwards; the shifts bring them back
            // down.
            hash_ = (hash_ ^ std::bit_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15;
            hash_ = (hash_ ^ hash_ >> 32) * 0xD6E8FEB86659FD93;
            hash_ ^= hash_ >> 32;
        }
    }
    void add(const rt::Paint& p) {
        add({double(p.kind), double(p.color.rgb), p.color.alpha, p.from.x, p.from.y, p.to.x, p.to.y});
        for (const rt::GradientStop& stop : p.stops) add({stop.offset, double(stop.color.rgb), stop.color.alpha});
    }
    void add(const rt::VectorPath& path) {
        add(path.fill);
        add(path.stroke);
        add({path.strokeWidth, double(path.roundCaps), double(path.join)});
        for (const auto& [op, p] : path.commands) add({double(op), p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y});
    }
    std::string text() const { return std::to_string(hash_); }

private:
    uint64_t hash_ = 1;
};

}  // namespace

std::optional<Item> ShapePlacer::place(const rt::DisplayObject& owner, ShapeItem shape, const DeviceBox& within) {
    const rt::Rect bounds = paintedBounds(*shape.geometry);
    if (!drawable(shape.place, bounds)) return std::nullopt;
    // A tx of 10.3 becomes round(41.2) / 4 = 10.25, so a drift too small to reach the next step
    // leaves the item equal and keeps its stamp.
    for (double* at : {&shape.place.tx, &shape.place.ty}) *at = std::round(*at * kStepsPerPixel) / kStepsPerPixel;
    const Item paths{DeviceBox::touching(shape.place.apply(bounds).inflated(1), within), 1, shape};
    if (paths.box.empty()) return std::nullopt;
    if (shape.silhouette || paths.box.area() > kLargestStamp) return paths;

    Placed& placed = placed_[&owner];
    // A new entry has no owner, and one left by a freed object at this address has an expired one:
    // both start afresh. The first paths are never replaced after that, so a shape that changes
    // loses its stamp for as long as the entry lasts, even if it comes back to where it began.
    if (placed.owner.expired())
        placed = {owner.weak_from_this(), paths, stampOf(paths)};
    else if (placed.paths != paths)
        placed.stamp.reset();
    return placed.stamp.value_or(paths);
}

Item ShapePlacer::stampOf(const Item& paths) {
    const DeviceBox& box = paths.box;
    const auto& shape = std::get<ShapeItem>(paths.drawing);
    const rt::Matrix& m = shape.place;
    Fingerprint fingerprint;
    // Taken from the box's corner, so that place on the stage does not count: tx 110.25 in a box
    // from 100 and tx 310.25 in a box from 300 both add 10.25.
    fingerprint.add({m.a, m.b, m.c, m.d, m.tx - box.x0, m.ty - box.y0});
    for (const rt::VectorPath& path : shape.geometry->paths) fingerprint.add(path);

    const PixelSize size{box.width(), box.height()};
    auto stamp = stamps_.find(fingerprint.text(), size);
    if (!stamp.pixels) {
        // The ground is 0, clear when premultiplied, so the stamp keeps its soft edges and can lie
        // over anything.
        const auto packed =
            std::make_shared<const PackedImage>(box, [&](const Canvas& band) { compose(band, {paths}, 0); });
        stamp = stamps_.keep(fingerprint.text(), {packed, size}, packed->bytes());
    }
    return {box, 1, PackedItem{stamp.pixels, box.x0, box.y0}};
}

void ShapePlacer::endFrame(size_t budget) {
    placed_.endFrame();
    stamps_.trimTo(budget);
}

}  // namespace render
