#pragma once
// The part of the output that must be drawn again.
#include <vector>

#include "runtime/render/device_box.h"
#include "runtime/render/display_list.h"

namespace render {

// A few boxes that hold all that was added. None overlaps another.
class Damage {
public:
    void add(DeviceBox box);
    // Adds wherever the two lists can draw different pixels.
    void addDifference(const DisplayList& before, const DisplayList& after);
    const std::vector<DeviceBox>& boxes() const { return boxes_; }

private:
    std::vector<DeviceBox> boxes_;
};

}  // namespace render
