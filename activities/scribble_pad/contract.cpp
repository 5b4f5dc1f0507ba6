/*
 * Lists what a scribble pad page must hold, using the drawing board's checks for its region and
 * its pen.
 */
#include "activities/drawing_board/contract.h"

namespace course::scribble_pad {
namespace {

using namespace check;

void checkPad(Page& page) {
    drawing_board::checkRegion(page, "ss", Kind::Clip);
    drawing_board::checkCursor(page, "mcPen");
}

}  // namespace

check::Contracts contracts() {
    return {{"scribble_pad", checkPad}};
}

}  // namespace course::scribble_pad
