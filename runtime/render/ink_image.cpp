/*
 * Holds the ink of a stack of strokes in one image and changes as few pixels as it can. update
 * finds how many strokes from the bottom still stand, erases those above, then draws the missing
 * segments in order. Each drawn stroke remembers its segment count and the boxes of short runs of
 * segments, so erasing can find the pixels touched and the older ink to repair. The pixels altered
 * are reported as damage, since the image changes in place.
 */
#include "runtime/render/ink_image.h"

#include <algorithm>

namespace render {
namespace {

// Segments that share one box: 10 segments make runs 0-3, 4-7 and 8-9. This spares eraseFrom a
// test of every segment.
constexpr size_t kRunLength = 4;
constexpr int kTileSide = 16;

// A set of tiles of a box.
class Tiles {
public:
    // The extra column and row take the remainder: a width of 40 needs 40 / 16 + 1 = 3 columns.
    explicit Tiles(const DeviceBox& box)
        : box_(box), columns_(box.width() / kTileSide + 1), held_(size_t(columns_) * (box.height() / kTileSide + 1)) {}

    // The area must lie inside the box, as the indices are not checked.
    void add(const DeviceBox& area) {
        const DeviceBox tiles = under(area);
        for (int row = tiles.y0; row < tiles.y1; ++row)
            std::fill_n(&held_[row * columns_ + tiles.x0], tiles.width(), 1);
    }

    // Calls `use` with each unbroken row of held tiles under `area`.
    template <class Use>
    void forEachSpan(const DeviceBox& area, Use&& use) const {
        const DeviceBox tiles = under(area);
        for (int row = tiles.y0; row < tiles.y1; ++row) {
            for (int end = tiles.x0; end < tiles.x1; ++end) {
                const int begin = end;
                while (end < tiles.x1 && held_[row * columns_ + end]) ++end;
                // With tiles 0 1 1 0 1 this gives the spans 1-3 and 4-5, ends excluded. Spans are
                // whole tiles, so they can reach beyond `area`.
                if (end > begin)
                    use(DeviceBox{box_.x0 + begin * kTileSide, box_.y0 + row * kTileSide, box_.x0 + end * kTileSide,
                                  box_.y0 + (row + 1) * kTileSide});
            }
        }
    }

    // Works by tiles, so it can be true for an area that merely shares a tile with a held one.
    bool touches(const DeviceBox& area) const {
        bool found = false;
        forEachSpan(area, [&found](const DeviceBox&) { found = true; });
        return found;
    }

private:
    DeviceBox under(const DeviceBox& area) const {
        if (area.empty()) return {};
        // The ends are exclusive, hence the - 1: pixels 10 to 32 lie in tiles 0 and 1, and without
        // it tile 2 would be counted too.
        return {(area.x0 - box_.x0) / kTileSide, (area.y0 - box_.y0) / kTileSide,
                (area.x1 - 1 - box_.x0) / kTileSide + 1, (area.y1 - 1 - box_.y0) / kTileSide + 1};
    }

    DeviceBox box_;
    int columns_;
    std::vector<uint8_t> held_;
};

}  // namespace

void InkImage::update(const std::vector<Stroke>& strokes, const DeviceBox& box, Damage& damage) {
    if (!image_ || box != box_) {
        box_ = box;
        image_ = makeImage(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        drawn_.clear();
    }
    eraseFrom(countUnchanged(strokes), damage);
    // Of the strokes kept, just the top one can have new segments, because countUnchanged stops at
    // the first that grew.
    if (!drawn_.empty()) drawNewSegments(drawn_.back(), damage);
    for (size_t i = drawn_.size(); i < strokes.size(); ++i) {
        const rt::VectorLayer& layer = *strokes[i].layer;
        drawn_.push_back({strokes[i], layer.weak_from_this(), layer.clearCount(), 0, {}});
        drawNewSegments(drawn_.back(), damage);
    }
    cairo_surface_mark_dirty(image_.get());
}

// The strokes at the bottom that can stay in the image. Only the last of them may have grown.
size_t InkImage::countUnchanged(const std::vector<Stroke>& strokes) const {
    size_t count = 0;
    while (count < std::min(strokes.size(), drawn_.size())) {
        const Stroke& now = strokes[count];
        const Drawn& was = drawn_[count];
        // The expiry test catches a new layer at a dead one's address.
        if (now.layer != was.stroke.layer || was.alive.expired() || now.place != was.stroke.place ||
            now.layer->clearCount() != was.clears)
            break;
        ++count;
        // A stroke that grew is kept, but those above it are not: if B in A, B, C grew, the count
        // is 2, and C is drawn again over B's new ink.
        if (now.layer->segments().size() != was.segments) break;
    }
    return count;
}

void InkImage::eraseFrom(size_t first, Damage& damage) {
    if (first == drawn_.size()) return;
    Tiles stale(box_);
    // Works from the stored boxes alone, since the layer of a removed stroke may no longer exist.
    for (; drawn_.size() > first; drawn_.pop_back()) {
        for (const DeviceBox& run : drawn_.back().runs) {
            stale.add(run);
            damage.add(run);
        }
    }
    const Canvas all = canvas();
    // This clears whole tiles, including ink of the strokes that stay, which the loop below puts
    // back from the bottom up.
    stale.forEachSpan(box_, [&](const DeviceBox& span) { all.part(span).fill(0); });
    for (const Drawn& drawn : drawn_) {
        for (size_t run = 0; run < drawn.runs.size(); ++run) {
            if (!stale.touches(drawn.runs[run])) continue;
            // Stops at the segments already drawn; newer ones are left to drawNewSegments, which
            // would otherwise blend them twice.
            for (size_t i = run * kRunLength; i < std::min(drawn.segments, (run + 1) * kRunLength); ++i) {
                const InkLine line = InkLine::of(drawn.stroke.layer->segments(), i, drawn.stroke.place);
                // Drawn only within the cleared tiles, because elsewhere the line is still in the
                // image and would darken at its soft edges.
                stale.forEachSpan(line.box(box_), [&](const DeviceBox& span) { line.draw(all.part(span)); });
            }
        }
    }
}

void InkImage::drawNewSegments(Drawn& drawn, Damage& damage) {
    const auto& segments = drawn.stroke.layer->segments();
    const Canvas all = canvas();
    for (; drawn.segments < segments.size(); ++drawn.segments) {
        const InkLine line = InkLine::of(segments, drawn.segments, drawn.stroke.place);
        line.draw(all);
        const DeviceBox touched = line.box(box_);
        // Segment 0 opens the first run, so `back` below has an element to return.
        if (drawn.segments % kRunLength == 0) drawn.runs.emplace_back();
        drawn.runs.back() = drawn.runs.back().join(touched);
        damage.add(touched);
    }
}

}  // namespace render
