/*
 * Leads through a chain of points one click at a time: a click hides its point, enables the next,
 * moves `ren` there and reveals the segment behind it, until the last point reports success.
 */
#include "games/path/dot_path.h"

#include "games/path/rows.h"

namespace course {

using path::kLastDot;

void DotPath::attach() {
    frame_.attach([this] { wirePoints(); });
}

void DotPath::wirePoints() {
    // Point 0 has no segment and stays clickable, since it starts the chain.
    for (i = 1; i <= kLastDot; ++i) {
        get("l", i).setVisible(false);
        get("a", i).setMouseEnabled(false);
    }
    for (i = 0; i <= kLastDot; ++i) onClick(get("a", i), &DotPath::aFun);
}

void DotPath::aFun(rt::Event& e) {
    auto& point = e.current<rt::DisplayObject>();
    aNum = instanceNumber(point);
    point.setVisible(false);
    if (aNum < kLastDot) get("a", aNum + 1).setMouseEnabled(true);
    get("ren").setPosition(point.x(), point.y());
    if (aNum > 0) get("l", aNum).setVisible(true);
    if (aNum == kLastDot) feedback_.right();
}

}  // namespace course
