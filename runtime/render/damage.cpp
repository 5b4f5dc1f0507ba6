#include "runtime/render/damage.h"

#include <algorithm>

namespace render {
namespace {

constexpr size_t kMaxBoxes = 24;
// Going through the list for one more box costs about as much as drawing this many pixels.
constexpr int64_t kBoxCost = 4096;

// Groups correspond whatever they hold: their items are compared in turn.
bool correspond(const Item& a, const Item& b) {
    if (a.box != b.box || a.alpha != b.alpha) return false;
    const auto* groupA = std::get_if<GroupItem>(&a.drawing);
    const auto* groupB = std::get_if<GroupItem>(&b.drawing);
    return groupA && groupB ? groupA->mask == groupB->mask : a.drawing == b.drawing;
}

}  // namespace

void Damage::add(DeviceBox box) {
    if (box.empty()) return;
    const auto waste = [&box](const DeviceBox& other) {
        return box.meet(other).empty() ? box.join(other).area() - box.area() - other.area() : 0;
    };
    while (!boxes_.empty()) {
        const auto nearest = std::ranges::min_element(boxes_, {}, waste);
        if (waste(*nearest) > kBoxCost && boxes_.size() < kMaxBoxes) break;
        box = box.join(*nearest);
        boxes_.erase(nearest);
    }
    boxes_.push_back(box);
}

// Items that both lists hold in the same order draw the same pixels; all the others are damage.
void Damage::addDifference(const DisplayList& before, const DisplayList& after) {
    auto next = before.begin();
    for (const Item& item : after) {
        const auto match = std::find_if(next, before.end(), [&](const Item& old) { return correspond(old, item); });
        if (match == before.end()) {
            add(item.box);
            continue;
        }
        for (; next != match; ++next) add(next->box);
        ++next;
        if (const auto* group = std::get_if<GroupItem>(&item.drawing))
            addDifference(std::get<GroupItem>(match->drawing).items, group->items);
    }
    for (; next != before.end(); ++next) add(next->box);
}

}  // namespace render
