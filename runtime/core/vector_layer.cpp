/*
 * Stores pen strokes as segments and tests points against them. One box encloses all lines and
 * another each chunk of 256, so that a hit test measures distances only in chunks near the point.
 */
#include "runtime/core/vector_layer.h"

namespace rt {

void VectorLayer::lineStyle(double width, uint32_t rgb, double alpha) {
    style_ = LineStyle{width, Color{rgb, alpha}};
}

void VectorLayer::lineTo(double px, double py) {
    const Point to{px, py};
    if (style_) {
        segments_.push_back({pen_, to, *style_});
        Rect box;
        box.include(pen_);
        box.include(to);
        box = box.inflated(style_->width / 2);
        // Opens a box for the segments at index 0, 256, 512 and so on, the same division that
        // hitContent() uses.
        if ((segments_.size() - 1) % kChunk == 0) chunkBounds_.emplace_back();
        chunkBounds_.back().include(box);
        bounds_.include(box);
        changed();
    }
    pen_ = to;
}

void VectorLayer::clear() {
    if (!segments_.empty()) changed();
    segments_.clear();
    chunkBounds_.clear();
    bounds_ = Rect{};
    style_.reset();
    // Lets a cache notice a clear even if as many lines were drawn again.
    ++clears_;
}

bool VectorLayer::hitContent(Point p) const {
    if (!bounds_.contains(p)) return false;
    for (size_t c = 0; c < chunkBounds_.size(); ++c) {
        if (!chunkBounds_[c].contains(p)) continue;
        const size_t end = std::min(segments_.size(), (c + 1) * kChunk);
        for (size_t i = c * kChunk; i < end; ++i) {
            const auto& s = segments_[i];
            if (distanceToSegment(p, s.from, s.to) <= s.style.width / 2) return true;
        }
    }
    return false;
}

}  // namespace rt
