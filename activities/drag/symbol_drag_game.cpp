/*
 * Wires the pieces for dragging and judges a drop by the numbers in the two symbol names, not by
 * the instance names. A piece made from m3 is right on a slot made from m3, whatever their own
 * numbers.
 */
#include "activities/drag/symbol_drag_game.h"

namespace course {

void SymbolDragGame::attach() {
    frame_.attach([this] {
        for (int i = 1; i <= row_.pieces; ++i) {
            // One loop serves targets and pieces, so the row needs as many of one as of the other.
            drag_.setUpTarget(i);
            onPress(get("a", i), &SymbolDragGame::downF);
            onRelease(get("a", i), &SymbolDragGame::upF);
        }
    });
}

void SymbolDragGame::downF(rt::Event& e) {
    drag_.pickUp(e.current<rt::Clip>());
}

void SymbolDragGame::upF(rt::Event& e) {
    drag_.letGo();
    auto& piece = e.current<rt::Clip>();
    drag_.dropPass(piece, [&piece](const rt::Clip& slot) {
        const int an = rt::instanceNumber(piece.symbolName());
        const int bn = rt::instanceNumber(slot.symbolName());
        return an == bn;
    });
}

}  // namespace course
