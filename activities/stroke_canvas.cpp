/*
 * Turns pointer events into ink. A press sets the starting point, and each move while pressed
 * draws from the last point to the new one. create() has to come first, because the handlers draw
 * into the layer it makes.
 */
#include "activities/stroke_canvas.h"

namespace course {

void StrokeCanvas::create() {
    // Merged strokes keep drawing into this shared layer; a Separate press points `bihua` at a new
    // child.
    bihua = huabu = std::make_shared<rt::VectorLayer>();
    huabu->setName(form_.canvas);
    root().addChild(huabu).setMask(&get(form_.region));
}

void StrokeCanvas::listenOn(rt::DisplayObject& source) {
    onPress(source, &StrokeCanvas::downF);
    onRelease(source, &StrokeCanvas::upF);
    onMove(source, &StrokeCanvas::moveF);
}

void StrokeCanvas::wireClearButtons() {
    onClick(get("clear_btn"), &StrokeCanvas::clearF);
    onClick(get("allClear_btn"), &StrokeCanvas::allClearF);
}

void StrokeCanvas::downF() {
    const rt::Point pointer = root().mousePosition();
    if (form_.strokes == Strokes::Merged) {
        isDown = true;
    } else if (get(form_.region).boundsIn(&root()).contains(pointer)) {
        isDown = true;
        bihua = std::make_shared<rt::VectorLayer>();
        huabu->addChild(bihua);
    }
    oldX = pointer.x;
    oldY = pointer.y;
}

void StrokeCanvas::moveF() {
    if (!pen_) return;
    const rt::Point pointer = root().mousePosition();
    if (isDown) {
        // Set for each segment, so a pen changed during a stroke shows from the next move.
        bihua->lineStyle(pen_->width, pen_->colour);
        bihua->moveTo(oldX, oldY);
        bihua->lineTo(pointer.x, pointer.y);
    }
    oldX = pointer.x;
    oldY = pointer.y;
}

void StrokeCanvas::clearF() {
    // With no strokes, `strokes - 1` would wrap around.
    if (const size_t strokes = huabu->numChildren()) huabu->removeChildAt(strokes - 1);
}

}  // namespace course
