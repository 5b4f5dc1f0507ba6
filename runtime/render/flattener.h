#pragma once
// Turns the display tree into a display list, and keeps from frame to frame what is slow to make for it: text
// outlines, stamps, glows, masks, pictures and ink.
#include <optional>

#include "runtime/core/stage.h"
#include "runtime/render/damage.h"
#include "runtime/render/frame_memo.h"
#include "runtime/render/ink_image.h"
#include "runtime/render/picture_placer.h"
#include "runtime/render/shape_placer.h"
#include "runtime/render/text_outliner.h"
#include "runtime/render/viewport.h"

namespace render {

class Flattener {
public:
    // Ink images change in place, which no comparison of lists shows: those pixels are added to `inkDamage`.
    DisplayList flatten(const rt::Stage& stage, const Viewport& view, std::optional<Clock::time_point> now,
                        Damage& inkDamage);
    const PicturePlacer& pictures() const { return pictures_; }

private:
    // What an object inherits from those above it in the tree.
    struct Setting {
        rt::Matrix place;
        DeviceBox within;
        bool inMask = false;
        bool inGlow = false;
    };
    // An image made from a drawing, good for as long as that stays the same.
    struct Derived {
        DisplayList from;
        DeviceBox box;
        rt::Glow glow;
        SharedSurface image;
    };

    void addChild(const rt::DisplayObject& child, Setting setting, DisplayList& out);
    void addMasked(const rt::DisplayObject& object, Setting setting, DisplayList& out);
    void addGlowing(const rt::DisplayObject& object, Setting setting, DisplayList& out);
    void addContent(const rt::DisplayObject& object, const Setting& setting, DisplayList& out);
    void addChildren(const rt::Container& container, const Setting& setting, DisplayList& out);
    void addLayer(const rt::VectorLayer& layer, const Setting& setting, DisplayList& out);

    PicturePlacer pictures_;
    ShapePlacer shapes_;
    TextOutliner text_;
    FrameMemo<Derived> masks_, halos_;
    FrameMemo<InkImage> ink_;
    std::vector<Stroke> strokes_;  // scratch
    // Of the frame being flattened.
    rt::Matrix stageToOutput_;
    Damage* inkDamage_ = nullptr;
};

}  // namespace render
