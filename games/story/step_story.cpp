/*
 * Plays one figure clip in segments, each started by its own button. A click switches its button
 * off and the next one on, then sends `ren` to the segment's first frame. Frame handlers on the
 * last frames halt it, and the final one also reports success.
 */
#include "games/story/step_story.h"

#include "games/story/rows.h"

namespace course {

using story::kStepCount;
using story::kSteps;

void StepStory::attach() {
    frame_.attach([this] { wireButtons(); });
    onFrame("ren", 1, &rt::Clip::stop);
    // Without these stops at 40, 89, 199 and 232 a segment would run on into the next; the last
    // step is left to `endStory`.
    for (int step = 0; step < kStepCount - 1; ++step) onFrame("ren", kSteps[step].last, &rt::Clip::stop);
    onFrame("ren", kSteps[kStepCount - 1].last, &StepStory::endStory);
}

void StepStory::wireButtons() {
    for (i = 2; i <= kStepCount; ++i) get("btn", i).setMouseEnabled(false);
    for (i = 1; i <= kStepCount; ++i) onClick(get("btn", i), &StepStory::btnF);
}

// The next button does not wait for the segment's end: an eager click cuts the segment short.
void StepStory::btnF(rt::Event& e) {
    auto& button = e.current<rt::DisplayObject>();
    btnNum = instanceNumber(button);
    button.setMouseEnabled(false);
    if (btnNum < kStepCount) get("btn", btnNum + 1).setMouseEnabled(true);
    get<rt::Clip>("ren").gotoAndPlay(kSteps[btnNum - 1].first);
}

void StepStory::endStory(rt::Clip& figure) {
    figure.stop();
    feedback_.right();
}

}  // namespace course
