#pragma once
#include <memory>
#include <string>

#include "runtime/core/display_object.h"

namespace rt {

// A picture file (SVG) as the content layer loads it. The core only needs its
// size and which of its points are covered; the renderer knows how to draw it.
class PictureAsset {
public:
    virtual ~PictureAsset() = default;
    virtual const std::string& file() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Is the point (picture coordinates, origin top left) covered by paint?
    virtual bool covers(Point p) const = 0;
};

class PictureObject : public DisplayObject {
public:
    explicit PictureObject(std::shared_ptr<const PictureAsset> a, double w, double h)
        : DisplayObject(ObjectKind::Picture), asset_(std::move(a)), width_(w), height_(h) {}
    const PictureAsset& asset() const { return *asset_; }
    // Drawn size in own coordinates (the layout may stretch the picture).
    double width() const { return width_; }
    double height() const { return height_; }
    Rect contentBounds() const override { return Rect::fromXYWH(0, 0, width_, height_); }
    bool hitContent(Point p) const override {
        if (!contentBounds().contains(p) || width_ <= 0 || height_ <= 0) return false;
        return asset_->covers({p.x * asset_->width() / width_, p.y * asset_->height() / height_});
    }

private:
    std::shared_ptr<const PictureAsset> asset_;
    double width_, height_;
};

}  // namespace rt
