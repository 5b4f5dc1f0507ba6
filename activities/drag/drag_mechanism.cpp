/*
 * Carries a drag from press to verdict. A game calls pickUp on the press, then letGo and dropPass
 * on the release, and passes in the test that decides each verdict. The row supplies the names and
 * number of the targets, their look and whether the cursor changes.
 */
#include "activities/drag/drag_mechanism.h"

namespace course {

void DragMechanism::setUp(const std::function<void(rt::Clip&)>& wirePiece) {
    for (int i = 1; i <= row_.targets; ++i) setUpTarget(i);
    for (int i = 1; i <= row_.pieces; ++i)
        for (const char prefix : row_.piecePrefixes) wirePiece(get<rt::Clip>(std::string{prefix}, i));
}

void DragMechanism::setUpTarget(int number) {
    if (row_.look == drag::Transparent) target(number).setAlpha(0);
    if (row_.look == drag::Hidden) target(number).setVisible(false);
}

void DragMechanism::pickUp(rt::Clip& piece) {
    showCursor(rt::CursorMode::Hand);
    stage().pointer().startDrag(piece);
}

void DragMechanism::letGo() {
    stage().pointer().stopDrag();
    // On purpose not back to automatic: the arrow stays for the rest of the run.
    showCursor(rt::CursorMode::Arrow);
}

void DragMechanism::dropPass(rt::Clip& piece, const Verdict& isRight) {
    for (int i = 1; i <= row_.targets; ++i) {
        const rt::Clip& candidate = target(i);
        // The piece's box is read again for each target, after any earlier snap. A piece that has
        // moved onto target 1 is therefore tested against target 2 from its new place and may get
        // a second verdict.
        if (!piece.boundsIn(nullptr).intersects(candidate.boundsIn(nullptr))) continue;
        piece.setPosition(candidate.x(), candidate.y());
        feedback_.answer(isRight(candidate));
    }
}

void DragMechanism::showCursor(rt::CursorMode mode) {
    if (row_.cursor == drag::Untouched) return;
    root().setButtonMode(mode == rt::CursorMode::Hand);
    stage().pointer().setCursorMode(mode);
}

}  // namespace course
