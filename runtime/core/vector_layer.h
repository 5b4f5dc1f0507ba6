#pragma once
#include <optional>
#include <vector>

#include "runtime/core/display_object.h"

namespace rt {

struct LineStyle {
    double width = 1;
    Color color;
};

struct Segment {
    Point from, to;
    LineStyle style;
};

// A layer made by code: straight lines with round ends under a pen, and child
// layers above its own lines. Lines take pointer input within their width.
class VectorLayer : public Container {
public:
    VectorLayer() : Container(ObjectKind::Layer) {}

    void lineStyle(double width, uint32_t rgb, double alpha = 1);
    void moveTo(double px, double py) { pen_ = {px, py}; }
    // Draws from the pen with the current style (none: only moves the pen).
    void lineTo(double px, double py);
    // Erases every line and drops the line style.
    void clear();

    const std::vector<Segment>& segments() const { return segments_; }
    // Bumped by clear(); with segments().size() it tells a cache what to add.
    uint64_t clearCount() const { return clears_; }

    Rect contentBounds() const override { return bounds_; }
    bool hitContent(Point p) const override;

private:
    static constexpr size_t kChunk = 256;
    std::optional<LineStyle> style_;
    Point pen_;
    std::vector<Segment> segments_;
    std::vector<Rect> chunkBounds_;
    Rect bounds_;
    uint64_t clears_ = 0;
};

}  // namespace rt
