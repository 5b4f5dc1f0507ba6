#pragma once
// The 1280 x 720 stage fitted into an output of any size, its aspect kept
// (letterboxed).
#include <algorithm>
#include <cmath>

#include "runtime/core/geometry.h"
#include "runtime/core/stage.h"
#include "runtime/render/device_box.h"

namespace render {

struct Viewport {
    int width = 0, height = 0;  // the output, in pixels
    double scale = 1;
    double offsetX = 0, offsetY = 0;  // where the stage's top left corner lies

    static Viewport fit(int w, int h) {
        Viewport v;
        v.width = w;
        v.height = h;
        v.scale = std::min(w / rt::Stage::kWidth, h / rt::Stage::kHeight);
        v.offsetX = std::round((w - rt::Stage::kWidth * v.scale) / 2);
        v.offsetY = std::round((h - rt::Stage::kHeight * v.scale) / 2);
        return v;
    }
    rt::Matrix stageToOutput() const { return {.a = scale, .d = scale, .tx = offsetX, .ty = offsetY}; }
    // The stage's edges are those of the nearest whole pixels.
    DeviceBox stageBox() const {
        const rt::Rect stage = stageToOutput().apply(rt::Rect{0, 0, rt::Stage::kWidth, rt::Stage::kHeight});
        return DeviceBox::touching(stage.inflated(-0.49), {0, 0, width, height});
    }
    rt::Point toStage(double x, double y) const { return {(x - offsetX) / scale, (y - offsetY) / scale}; }
};

}  // namespace render
