#pragma once
#include <memory>

#include "runtime/core/display_object.h"

namespace rt {

// A static drawing from the layout.
class ShapeObject : public DisplayObject {
public:
    explicit ShapeObject(std::shared_ptr<const ShapeGeometry> g)
        : DisplayObject(ObjectKind::Shape), geometry_(std::move(g)) {}
    const ShapeGeometry& geometry() const { return *geometry_; }
    const std::shared_ptr<const ShapeGeometry>& geometryPtr() const { return geometry_; }
    // Shape tweens hand in the in-between drawing of each frame.
    void setGeometry(std::shared_ptr<const ShapeGeometry> g) {
        geometry_ = std::move(g);
        touched();
    }
    Rect contentBounds() const override { return geometry_->bounds; }
    bool hitContent(Point p) const override { return geometry_->hit(p); }

private:
    std::shared_ptr<const ShapeGeometry> geometry_;
};

}  // namespace rt
