/*
 * Checks a six-pen page for the instances its script looks up by name, then for the pairs of the
 * matching game beside them.
 */
#include "activities/drawing_board/contract.h"
#include "activities/six_pens/rows.h"
#include "games/matching/contract.h"

namespace course::six_pens {
namespace {

using namespace check;

void checkBoard(Page& page) {
    drawing_board::checkRegion(page, "ss", Kind::Clip);
    drawing_board::checkClearButtons(page);
    requireInstance(page, "kuang", Kind::Clip);
    // `kPens` gives the names `a1` to `a6`.
    for (int i = 1; i <= kPens; ++i) drawing_board::checkCursor(page, "a" + std::to_string(i));
    matching::checkSameIndexBoard(page, kPairs);
}

}  // namespace

check::Contracts contracts() {
    return {{"six_pens", checkBoard}};
}

}  // namespace course::six_pens
