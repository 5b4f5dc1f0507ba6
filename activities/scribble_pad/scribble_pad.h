#pragma once
// A red pen that draws from any press on the page and shows inside `ss`. Nothing can be taken back.
#include "activities/pen_cursor.h"
#include "activities/stroke_canvas.h"
#include "games/frame/game_frame.h"
#include "runtime/core/module_script.h"

namespace course {

class ScribblePad : public rt::ModuleScript {
public:
    void attach() override {
        frame_.attach([this] {
            canvas_.create();
            canvas_.setPen({{.width = 5, .colour = 0xFF0000}});
            cursor_.follow(get("mcPen"));
            canvas_.listenOn(root());
        });
    }

private:
    GameFrame frame_{*this};
    StrokeCanvas canvas_{*this, {.canvas = "sp", .region = "ss", .strokes = StrokeCanvas::Strokes::Merged}};
    PenCursor cursor_{*this};
};

}  // namespace course
