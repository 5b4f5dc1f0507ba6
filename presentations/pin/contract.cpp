/*
 * Checks `pin` pages and provides checkAnimation, which the `kuai` and `plain_si` contracts call
 * too.
 */
#include "presentations/pin/contract.h"

#include "presentations/pin/rows.h"

namespace course::pin {

using namespace check;

void checkAnimation(Page& page, int stopFrame, const Strings& buttons) {
    requireFramesAtLeast(page, stopFrame);
    for (const auto& button : buttons) {
        requireInstance(page, button, Kind::Button, {1, stopFrame});
        // The handlers are attached on frame 1, so a button of the same name placed anew later
        // would no longer answer clicks.
        requireSameInstance(page, button, {1, stopFrame});
    }
}

namespace {

void checkPage(Page& page) {
    checkAnimation(page, page.row(kRows).stopFrame, {"_back", "_play", "_pause", "_repeat"});
    requireInstance(page, "zmbg_mc", Kind::Clip);
}

}  // namespace

Contracts contracts() {
    return {{"pin", checkPage}};
}

}  // namespace course::pin
