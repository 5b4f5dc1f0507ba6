#include "activities/families.h"

#include "activities/drawing_board/drawing_game.h"
#include "activities/scribble_pad/scribble_pad.h"
#include "activities/six_pens/six_pen_board.h"
#include "activities/writing/writing_pages.h"

namespace course {

void addActivityFamilies(rt::FamilyTable& families) {
    families.add<DrawingGame>("drawing_board", drawing_board::kRows);
    families.add<ScribblePad>("scribble_pad");
    families.add<SixPenBoard>("six_pens");
    families.add<Shu>("shu");
    families.add<Shu1>("shu1");
    families.add<Shu2>("shu2");
}

}  // namespace course
