#pragma once
// Chooses how each shape on show is drawn. One that stands where it first appeared becomes a stamp: a packed image,
// found by what it shows, so that it also serves the like cards of a page and the pages that follow. One that has
// moved or changed is drawn from its paths.
#include <optional>

#include "runtime/core/display_object.h"
#include "runtime/render/display_list.h"
#include "runtime/render/frame_memo.h"
#include "runtime/render/image_shelf.h"

namespace render {

class ShapePlacer {
public:
    std::optional<Item> place(const rt::DisplayObject& owner, ShapeItem shape, const DeviceBox& within);
    void endFrame(size_t budget);

private:
    struct Placed {
        std::weak_ptr<const rt::DisplayObject> owner;
        Item paths;
        std::optional<Item> stamp;
    };
    Item stampOf(const Item& paths);

    FrameMemo<Placed> placed_;
    ImageShelf<const PackedImage> stamps_;
};

}  // namespace render
