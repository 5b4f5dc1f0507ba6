#pragma once
// The rules of free-hand drawing, for the contract of every family that has it.
#include "activities/drawing_board/rows.h"
#include "tools/check_content/contract.h"

namespace course::drawing_board {

// No control lies in the region's bounding box, where its press would open a stroke, and the page shows something
// everywhere, so that every move and release reaches it.
void checkRegion(check::Page& page, const std::string& name, check::Kind kind);
// A cursor trails the pointer by up to a frame, so its drawing keeps well away from its origin.
void checkCursor(check::Page& page, const std::string& name);
void checkClearButtons(check::Page& page);
// All that a DrawingBoard needs.
void checkBoard(check::Page& page, const Row& row);

}  // namespace course::drawing_board
