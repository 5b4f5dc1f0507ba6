#pragma once
// A frame as a list of drawings in output pixels, bottom first. Items are values that hold all they show: equal
// items draw equal pixels, which is how two frames are compared.
#include <memory>
#include <variant>
#include <vector>

#include "runtime/core/graphics.h"
#include "runtime/render/device_box.h"
#include "runtime/render/ink_line.h"
#include "runtime/render/packed_image.h"
#include "runtime/render/surface.h"

namespace render {

struct Item;
using DisplayList = std::vector<Item>;

struct ShapeItem {
    std::shared_ptr<const rt::ShapeGeometry> geometry;
    rt::Matrix place;
    bool silhouette = false;  // opaque, whatever its paints
    bool operator==(const ShapeItem&) const = default;
};

struct ImageItem {
    SharedSurface image;
    rt::Matrix place;
    bool opaque = false;  // has paint for every pixel of the item's box
    bool operator==(const ImageItem&) const = default;
};

struct PackedItem {
    std::shared_ptr<const PackedImage> image;
    int x = 0, y = 0;
    bool operator==(const PackedItem&) const = default;
};

// Items drawn apart, then laid down as one picture.
struct GroupItem {
    DisplayList items;
    SharedSurface mask;  // A8, over the item's box; null for none
    bool operator==(const GroupItem&) const;
};

struct Item {
    DeviceBox box;  // nothing is drawn outside it
    double alpha = 1;
    std::variant<ShapeItem, ImageItem, PackedItem, InkLine, GroupItem> drawing;
    bool operator==(const Item&) const = default;
};

// Not defaulted: Clang 14, and so the linter, crashes on that.
inline bool GroupItem::operator==(const GroupItem& other) const {
    return items == other.items && mask == other.mask;
}

inline DeviceBox boxOf(const DisplayList& items) {
    DeviceBox box;
    for (const Item& item : items) box = box.join(item.box);
    return box;
}

// An image laid pixel for pixel over `box`.
inline Item imageOver(const DeviceBox& box, SharedSurface image) {
    return {box, 1, ImageItem{std::move(image), {.tx = double(box.x0), .ty = double(box.y0)}}};
}

}  // namespace render
