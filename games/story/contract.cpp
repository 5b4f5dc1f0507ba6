// The step-button story: every segment plays through, says its piece in time, and then points at the next button.
#include "tools/check_content/contract.h"

#include <algorithm>
#include <span>

#include "games/story/rows.h"
#include "runtime/core/clip.h"

namespace course::story {
namespace {

using namespace check;
using testing_player::Play;

// Plays one step on the live page. The steps must come in order without a reopening between them,
// because the click on one button is what enables the next.
void checkStep(Page& page, const Instance& figure, int number) {
    const Instance button = page.get("btn", number);
    const Strings label{std::to_string(number)};
    page.expect(button.texts() == label, button, "does not show its number");
    page.expect(std::ranges::count(figure.texts(), label.front()) > 0, figure, "does not mark " + button.path());
    if (!page.reaches(button)) throw Violation(button.path(), "cannot be clicked in its turn");

    const Step& step = kSteps[number - 1];
    const std::string segment = "segment " + label.front();
    // Remembers how many sounds have been played so far, so that the loop below sees only those of
    // this segment.
    const std::size_t before = page.live().plays().size();
    page.live().click(button.object());
    // The click already puts the figure on the segment's first frame, so the difference is enough:
    // step 1 runs from 2 to 40 in 38 steps.
    page.live().step(step.last - step.first);
    page.expect(dynamic_cast<rt::Clip&>(figure.object()).currentFrame() == step.last, figure,
                segment + " does not play to its last frame");

    const Strings own = figure.sounds();
    int said = 0;
    for (const Play& play : std::span(page.live().plays()).subspan(before)) {
        // Sounds that do not belong to the figure are passed over. The binary search relies on
        // `own` being sorted.
        if (!std::ranges::binary_search(own, play.stem)) continue;
        ++said;
        page.expect(play.state == Play::State::Completed, figure, play.stem + " does not fit into " + segment);
    }
    page.expect(said > 0, figure, segment + " says nothing");
}

void checkPage(Page& page) {
    requireNumbered(page, "btn", 1, kStepCount, Kind::Button);
    requireInstance(page, "ren", Kind::Clip);
    const Instance figure = page.get("ren");
    // Stops here for anything but a clip, because `checkStep` casts by reference and that cast
    // would throw.
    if (!dynamic_cast<rt::Clip*>(&figure.object())) return;
    for (int number = 1; number <= kStepCount; ++number) checkStep(page, figure, number);
    page.reopen();
}

}  // namespace

check::Contracts contracts() {
    return {{"story", checkPage}};
}

}  // namespace course::story
