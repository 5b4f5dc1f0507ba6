/*
 * Wires the board on frame 1, after which clicks on the pens and the tray switch the ink and the
 * cursor together.
 */
#include "activities/six_pens/six_pen_board.h"

namespace course {

void SixPenBoard::frame1() {
    canvas_.create();
    for (int i = 1; i <= six_pens::kPens; ++i) {
        rt::DisplayObject& pen = get("a", i);
        // Homes are read before a pen can move; slot 0 stays unused.
        ax[i] = pen.x();
        ay[i] = pen.y();
        onClick(pen, &SixPenBoard::penChange);
    }
    onClick(get("kuang"), &SixPenBoard::fangxia);
    canvas_.listenOn(stage());
    canvas_.wireClearButtons();
    frame_.wire();
    matching_.wire();
}

void SixPenBoard::penChange(rt::Event& e) {
    // The pen taken before must go back, since follow() only replaces it.
    sendPensHome();
    penID = instanceNumber(e.current());
    // Pens count from 1: `a1` takes `kColours[0]`.
    colorID = six_pens::kColours[penID - 1];
    canvas_.setPen({{.width = 3, .colour = colorID}});
    cursor_.follow(e.current());
}

void SixPenBoard::fangxia() {
    canvas_.setPen(std::nullopt);
    sendPensHome();
    cursor_.stop();
}

void SixPenBoard::sendPensHome() {
    for (int i = 1; i <= six_pens::kPens; ++i) get("a", i).setPosition(ax[i], ay[i]);
}

}  // namespace course
