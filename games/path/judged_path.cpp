#include "games/path/judged_path.h"

#include "games/path/rows.h"

namespace course {

using path::kLastDistractor;
using path::kLastOnPath;

void JudgedPath::attach() {
    frame_.attach([this] { wirePoints(); });
}

void JudgedPath::wirePoints() {
    for (i = 2; i <= kLastOnPath; ++i) get("a", i).setMouseEnabled(false);
    for (i = 1; i <= kLastOnPath; ++i) get("l", i).setVisible(false);
    for (i = 1; i <= kLastDistractor; ++i) onClick(get("a", i), &JudgedPath::aFun);
}

void JudgedPath::aFun(rt::Event& e) {
    auto& point = e.current<rt::DisplayObject>();
    aNum = instanceNumber(point);
    const bool onPath = aNum <= kLastOnPath;
    if (onPath) get("l", aNum).setVisible(true);
    feedback_.answer(onPath);
    point.setMouseEnabled(false);
    // This runs on past the path's end, so a distractor that was switched off can come back to life.
    if (aNum < kLastDistractor) get("a", aNum + 1).setMouseEnabled(true);
}

}  // namespace course
