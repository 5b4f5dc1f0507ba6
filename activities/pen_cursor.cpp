/*
 * Moves the held clip to the pointer on each tick from follow() until stop(), which does not let
 * go of it.
 */
#include "activities/pen_cursor.h"

namespace course {

void PenCursor::follow(rt::DisplayObject& pen) {
    pen_ = pen.shared_from_this();
    root().raiseToTop(pen);
    onTick(&PenCursor::gensui);
}

void PenCursor::stop() {
    offTick(&PenCursor::gensui);
}

void PenCursor::gensui() {
    const rt::Point pointer = root().mousePosition();
    pen_->setPosition(pointer.x, pointer.y);
}

}  // namespace course
