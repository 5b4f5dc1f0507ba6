/*
 * Checks a `kuai` page for what Kuai's code reaches for: the animation checks shared from `pin`,
 * then the extras of the row's form.
 */
#include "presentations/pin/contract.h"

#include "presentations/kuai/rows.h"

namespace course::kuai {
namespace {

using namespace check;

// With stop frame 86, `btna` has to be absent on frames 1 to 85 and present on 86.
void checkStartButton(Page& page, int stopFrame) {
    requireInstance(page, "btna", Kind::Button, {stopFrame});
    requireInstance(page, "aaa", Kind::Clip, {stopFrame});
    // No code shows the button again, so only one that is placed anew is there after a replay.
    requireAbsent(page, "btna", {1, stopFrame - 1});

    // Kuai::aFun starts the clip at frame 2, so a clip of one frame would have nothing to play.
    page.goTo(stopFrame);
    const Instance inner = page.get("aaa");
    // Null for anything but a clip, which the test below reports as an error.
    const auto* clip = dynamic_cast<const rt::Clip*>(&inner.object());
    page.expect(clip && clip->totalFrames() >= 2 && !clip->isPlaying(), inner,
                "must wait on its frame 1, with more frames to play");
}

void checkPage(Page& page) {
    const Row& row = page.row(kRows);
    if (row.form == Form::PlayAndStop) {
        pin::checkAnimation(page, row.stopFrame, {"_back", "_repeat", "play_btn", "stop_btn"});
    } else {
        pin::checkAnimation(page, row.stopFrame, {"_back", "_repeat"});
        checkStartButton(page, row.stopFrame);
    }
}

}  // namespace

check::Contracts contracts() {
    return {{"kuai", checkPage}};
}

}  // namespace course::kuai
