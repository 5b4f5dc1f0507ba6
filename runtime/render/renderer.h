#pragma once
// Draws the stage, letterboxed, on a 32-bit Cairo image surface. Each frame is flattened to a display list and
// compared with the one before, so a caller needs to know only that something may have changed.
#include <cairo.h>

#include <optional>
#include <vector>

#include "runtime/core/stage.h"
#include "runtime/render/flattener.h"
#include "runtime/render/viewport.h"

namespace render {

class Renderer {
public:
    static constexpr uint32_t kBorder = 0x101418;  // around the letterboxed stage
    static constexpr uint32_t kStageColor = 0xFFFFFF;

    // Draws a still: all of the target, with every picture sharp.
    void render(const rt::Stage& stage, cairo_surface_t* target);

    // Draws only what changed on a target that still holds the frame before, and returns those boxes.
    std::vector<DeviceBox> update(const rt::Stage& stage, cairo_surface_t* target,
                                  Clock::time_point now = Clock::now());
    // The target has lost its pixels: the next update draws them all.
    void invalidate() { targetHoldsShown_ = false; }
    // While true, update must be called at the frame rate even if nothing changes: a picture that was growing or
    // shrinking has yet to be drawn sharp.
    bool settling() const { return flattener_.pictures().settling(); }

    const PictureCache& pictures() const { return flattener_.pictures().cache(); }

private:
    std::vector<DeviceBox> draw(const rt::Stage& stage, cairo_surface_t* target, std::optional<Clock::time_point> now);

    Flattener flattener_;
    DisplayList shown_;
    DeviceBox output_;
    bool targetHoldsShown_ = false;
};

}  // namespace render
