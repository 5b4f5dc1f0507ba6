#pragma once
#include <memory>

#include "runtime/core/display_object.h"
#include "runtime/core/partial_drawing.h"

namespace rt {

// A static drawing from the layout.
class ShapeObject : public DisplayObject {
public:
    explicit ShapeObject(std::shared_ptr<const ShapeGeometry> g)
        : DisplayObject(ObjectKind::Shape), whole_(g), geometry_(std::move(g)) {}
    // What shows: the part drawn so far.
    const ShapeGeometry& geometry() const { return *geometry_; }
    const std::shared_ptr<const ShapeGeometry>& geometryPtr() const { return geometry_; }
    // Tweens hand in the in-between drawing of each frame. `drawn` is the share of the strokes' length that shows.
    void setGeometry(std::shared_ptr<const ShapeGeometry> g, double drawn = 1) {
        if (g == whole_ && drawn == drawn_) return;
        whole_ = std::move(g);
        drawn_ = drawn;
        geometry_ = drawn < 1 ? std::make_shared<const ShapeGeometry>(partlyDrawn(*whole_, drawn)) : whole_;
        changed();
    }
    Rect contentBounds() const override { return geometry_->bounds; }
    bool hitContent(Point p) const override { return geometry_->hit(p); }

private:
    std::shared_ptr<const ShapeGeometry> whole_, geometry_;
    double drawn_ = 1;
};

}  // namespace rt
