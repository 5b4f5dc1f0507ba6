/*
 * Clicking a pot stores its number and turns the pen to that colour. Clicking an area copies the
 * pen's frame onto it, and the row's rule then judges it. The frame has to change before isOK
 * runs, because ByGroup reads the colour back from the area.
 */
#include "activities/colouring/colouring_game.h"

#include "games/key_number.h"

namespace course {

using colouring::Rule;

void ColouringGame::attach() {
    frame_.attach([this] { wireGame(); });
}

void ColouringGame::wireGame() {
    cursor_.follow(get("mcPen"));
    for (i = 1; i <= row_.colours; ++i) onClick(get("color", i), &ColouringGame::colorChoose);
    for (i = 1; i <= row_.areas; ++i) onClick(get("a", i), &ColouringGame::aFun);
}

void ColouringGame::colorChoose(rt::Event& e) {
    colorNum = instanceNumber(e.current<rt::Clip>());
    get<rt::Clip>("mcPen").gotoAndStop(colorNum + 1);
    isColor = true;
}

void ColouringGame::aFun(rt::Event& e) {
    auto& area = e.current<rt::Clip>();
    aNum = instanceNumber(area);
    // A click before the first choice of colour still sets aNum, but paints nothing and gets no
    // verdict.
    if (!isColor) return;
    area.gotoAndStop(get<rt::Clip>("mcPen").currentFrame());
    isOK(area);
}

void ColouringGame::isOK(const rt::Clip& area) {
    switch (row_.rule) {
        // With groups of 3, 2, 3 and 2, area 6 lies in group 3, so frame 4 is right.
        case Rule::ByGroup: feedback_.answer(area.currentFrame() == row_.groupOf(aNum) + 1); break;
        case Rule::ByArea: feedback_.answer(row_.right.has(aNum)); break;
        case Rule::ByNumber:
            shuNum = keyNumber(area);
            feedback_.answer(shuNum == colorNum);
            break;
    }
}

}  // namespace course
