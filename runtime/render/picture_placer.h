#pragma once
// Chooses the image for each picture on show: a stretched one while its size is changing, and one drawn from the
// SVG, pixel for pixel, once it has come to rest.
#include <chrono>
#include <optional>

#include "runtime/render/display_list.h"
#include "runtime/render/frame_memo.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/viewport.h"

namespace render {

using Clock = std::chrono::steady_clock;

class PicturePlacer {
public:
    // A picture is at rest when its size has stayed the same for longer than the step of a tween.
    static constexpr std::chrono::milliseconds kRestAfter{100};

    // Without a time, every picture counts as at rest.
    void beginFrame(const Viewport& view, std::optional<Clock::time_point> now);
    std::optional<Item> place(const rt::PictureObject& picture, const rt::Matrix& toOutput, const DeviceBox& within);
    void endFrame(size_t budget);

    // Does the frame hold a stretched image that a later frame will replace?
    bool settling() const { return settling_; }
    const PictureCache& cache() const { return cache_; }

private:
    struct Motion {
        std::weak_ptr<const rt::DisplayObject> picture;
        PixelSize size;
        Clock::time_point restsAt;
    };
    bool resizing(const rt::PictureObject& picture, PixelSize size);
    PixelSize affordable(double width, double height) const;

    PictureCache cache_;
    FrameMemo<Motion> motions_;
    Viewport view_;
    std::optional<Clock::time_point> now_;
    bool settling_ = false;
};

}  // namespace render
