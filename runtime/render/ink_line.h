#pragma once
// One segment of ink in output pixels. It is drawn without Cairo: an undo on a full board draws thousands of them,
// and a line must give the same pixels whichever part of it is drawn.
#include <cstdint>
#include <span>

#include "runtime/core/vector_layer.h"
#include "runtime/render/canvas.h"

namespace render {

struct InkLine {
    rt::Point from, to;
    double radius = 0;
    uint32_t argb = 0;       // premultiplied
    bool continues = false;  // the line before it has drawn the round end at `from`

    static InkLine of(std::span<const rt::Segment> segments, size_t index, const rt::Matrix& place);

    DeviceBox box(const DeviceBox& within) const;
    void draw(const Canvas& canvas) const;
    bool operator==(const InkLine&) const = default;
};

}  // namespace render
