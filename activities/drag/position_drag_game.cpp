/*
 * The press stores a number in aNum, and the release finds that piece again by name, so upF needs
 * no event. isOK then runs the drop pass with the verdict that the row selects.
 */
#include "activities/drag/position_drag_game.h"

#include "games/key_number.h"

namespace course {

void PositionDragGame::attach() {
    frame_.attach([this] {
        drag_.setUp([this](rt::Clip& piece) {
            onPress(piece, &PositionDragGame::downF);
            onRelease(piece, &PositionDragGame::upF);
        });
    });
}

void PositionDragGame::downF(rt::Event& e) {
    auto& piece = e.current<rt::Clip>();
    aNum = instanceNumber(piece);
    drag_.pickUp(piece);
}

void PositionDragGame::upF() {
    drag_.letGo();
    isOK();
}

void PositionDragGame::isOK() {
    // Before the first press there is no piece to look up.
    if (aNum == 0) return;
    // The prefix is fixed, so rows for this game must keep the default piecePrefixes.
    auto& piece = get<rt::Clip>("a", aNum);
    drag_.dropPass(piece, [&](const rt::Clip& target) {
        if (row_.right == drag::SameKeyText) return keyText(piece) == keyText(target);
        const int i = instanceNumber(target);
        return row_.right == drag::LastTwoTargets ? i > row_.targets - 2 : i == aNum;
    });
}

}  // namespace course
