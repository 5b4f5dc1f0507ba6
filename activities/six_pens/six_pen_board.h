#pragma once
// Six coloured pens that draw inside `ss`, beside a matching game. A click takes a pen, which is then the cursor until
// another is taken or a click on the tray `kuang` puts it down.
#include <array>

#include "activities/pen_cursor.h"
#include "activities/six_pens/rows.h"
#include "activities/stroke_canvas.h"
#include "games/frame/game_frame.h"
#include "games/matching/matching_board.h"
#include "runtime/core/module_script.h"

namespace course {

class SixPenBoard : public rt::ModuleScript {
public:
    void attach() override { onFrame(1, &SixPenBoard::frame1); }

private:
    void frame1();
    void penChange(rt::Event& e);
    void fangxia();
    void sendPensHome();

    GameFrame frame_{*this};
    StrokeCanvas canvas_{*this, {.canvas = "sp", .region = "ss", .strokes = StrokeCanvas::Strokes::Separate}};
    PenCursor cursor_{*this};
    MatchingBoard matching_{*this, MatchingBoard::sameIndex(six_pens::kPairs)};
    std::array<double, six_pens::kPens + 1> ax{}, ay{};  // each pen's home, by its number
    int penID = 0;                                       // the pen taken last
    std::uint32_t colorID = 0;                           // and its colour
};

}  // namespace course
