#pragma once
// An image as runs of like pixels. Flat drawings shrink to a few hundredths, so every scenery of the course can stay
// in memory, and laying one down is mostly filling and skipping.
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/render/canvas.h"

namespace render {

class PackedImage {
public:
    // `paint` is given the box one clear band at a time, so that a large image never lies in memory unpacked.
    PackedImage(const DeviceBox& box, const std::function<void(const Canvas& band)>& paint);

    // Over the canvas, with the image's top left pixel at (x, y) of the output.
    void draw(const Canvas& canvas, int x, int y, double alpha = 1) const;
    bool opaque() const { return opaque_; }
    // The box round all pixels that are not clear.
    const DeviceBox& painted() const { return painted_; }
    size_t bytes() const { return runs_.size() * sizeof(Run) + (colours_.size() + rows_.size()) * sizeof(uint32_t); }

private:
    struct Run {
        uint32_t colour;  // index of the run's one colour, or of the first of its colours
        uint16_t end;
        bool even;
    };

    void addRows(const Canvas& pixels);

    int width_;
    std::vector<uint32_t> rows_;  // the first run of each row, and the end of the last
    std::vector<Run> runs_;
    std::vector<uint32_t> colours_;
    DeviceBox painted_;
    bool opaque_;
};

}  // namespace render
