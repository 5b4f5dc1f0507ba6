/*
 * Checks the three writing pages cumulatively: each later check calls the one before, so `shu2`
 * needs the buttons of `shu`, the `_prev` of `shu1` and a drawing board as well.
 */
#include "activities/drawing_board/contract.h"

namespace course::writing {
namespace {

using namespace check;

void checkShu(Page& page) {
    // Only a page named like its family passes.
    if (page.name() != page.family()) page.error("/family", "is not that of " + page.name());
    requireFrames(page, 1);
    requireInstance(page, "_back", Kind::Button);
    requireNumbered(page, "a", 1, 2, Kind::Button);
}

void checkShu1(Page& page) {
    checkShu(page);
    requireInstance(page, "_prev", Kind::Button);
}

void checkShu2(Page& page) {
    checkShu1(page);
    drawing_board::checkBoard(page, drawing_board::kWritingRow);
}

}  // namespace

check::Contracts contracts() {
    return {{"shu", checkShu}, {"shu1", checkShu1}, {"shu2", checkShu2}};
}

}  // namespace course::writing
