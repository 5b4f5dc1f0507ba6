/*
 * Prepares the canvas and its ink, makes the pen clip follow the pointer and starts listening for
 * strokes on the root.
 */
#include "activities/drawing_board/drawing_board.h"

namespace course {

void DrawingBoard::wire() {
    canvas_.create();
    canvas_.setPen({{.width = row_.width, .colour = penColor}});

    auto& penmc = get<rt::Clip>("penmc");
    penmc.child<rt::Clip>("color_mc").gotoAndStop(1);
    // The clip moves with the pointer and could otherwise take presses meant for what lies
    // beneath.
    penmc.setMouseEnabled(false);
    cursor_.follow(penmc);

    canvas_.listenOn(root());
    if (row_.clears) canvas_.wireClearButtons();
}

}  // namespace course
