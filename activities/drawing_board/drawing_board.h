#pragma once
// A red pen that draws inside `huabu_mask`. It judges nothing.
#include "activities/drawing_board/rows.h"
#include "activities/pen_cursor.h"
#include "activities/stroke_canvas.h"

namespace course {

class DrawingBoard : public rt::Component {
public:
    DrawingBoard(rt::ModuleScript& module, const drawing_board::Row& row) : Component(module), row_(row) {}

    // The board's steps of the frame 1 script.
    void wire();

private:
    static constexpr std::uint32_t penColor = 0xFF0000;

    const drawing_board::Row& row_;
    StrokeCanvas canvas_{module(),
                         {.canvas = "huabu", .region = "huabu_mask", .strokes = StrokeCanvas::Strokes::Separate}};
    PenCursor cursor_{module()};
};

}  // namespace course
