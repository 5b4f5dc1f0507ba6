/*
 * Makes the numbered items clickable and judges each click by the row's data: attach() hands
 * wireItems() to the frame, and every click then runs aFun(), which moves the item and reports the
 * answer.
 */
#include "games/choose/choose_game.h"

namespace course {

void ChooseGame::attach() {
    frame_.attach([this] { wireItems(); });
}

void ChooseGame::wireItems() {
    for (i = 1; i <= row_.items; ++i) onClick(get("a", i), &ChooseGame::aFun);
}

void ChooseGame::aFun(rt::Event& e) {
    if (row_.animates == choose::Alone)
        for (i = 1; i <= row_.items; ++i) get<rt::Clip>("a", i).gotoAndStop(1);

    auto& item = e.current<rt::Clip>();
    aNum = instanceNumber(item);
    const bool right = row_.right.contains(aNum);
    if (right || row_.animates != choose::WhenRight) item.gotoAndPlay(2);
    feedback_.answer(right);
}

}  // namespace course
