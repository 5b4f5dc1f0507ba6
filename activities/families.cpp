/*
 * Ties the family names of the activity modules to the script classes that run them, with a table
 * of rows where the class takes one. The names of the scribble pad, the six pens and the writing
 * pages recur in their `contract.cpp` files, so a rename must be made in both places.
 */
#include "activities/families.h"

#include "activities/colouring/colouring_game.h"
#include "activities/drag/key_text_drag_game.h"
#include "activities/drag/position_drag_game.h"
#include "activities/drag/symbol_drag_game.h"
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
    families.add<KeyTextDragGame>("drag_by_key", drag::kKeyTextRows);
    families.add<PositionDragGame>("drag_by_position", drag::kPositionRows);
    families.add<SymbolDragGame>("drag_by_symbol", drag::kSymbolRows);
    families.add<ColouringGame>("colouring", colouring::kRows);
}

}  // namespace course
