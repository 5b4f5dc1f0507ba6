// Colouring: areas and pen have a frame for each colour, and what an area shows agrees with the verdicts.
#include <algorithm>

#include "activities/colouring/rows.h"
#include "activities/drawing_board/contract.h"
#include "games/key_number.h"

namespace course::colouring {
namespace {

using namespace check;

constexpr std::string_view kToneNames[] = {"一声", "二声", "三声", "四声"};

// Throws unless there is exactly one text, so callers can compare the result without looking at
// the count.
std::string labelOf(const Instance& instance) {
    const Strings texts = instance.texts();
    if (texts.size() != 1) throw Violation(instance.path(), "must show one label");
    return texts.front();
}

// A pot is labelled with a letter or with the name of a tone.
bool fitsThePot(const std::string& label, const Instance& pot) {
    const std::string wanted = labelOf(pot);
    // A pot that reads 三声 takes the labels whose spoken form ends in 3. A pot that names no tone
    // falls through to the plain comparison below.
    for (int tone = 1; tone <= 4; ++tone)
        if (wanted == kToneNames[tone - 1]) return spokenForm(label).ends_with(std::to_string(tone));
    return label == wanted;
}

// The letter that the task asks for is the only text of the title with which a label can begin.
bool fitsTheTask(Page& page, const std::string& label) {
    return std::ranges::any_of(page.get("title").texts(), [&](const auto& text) { return label.starts_with(text); });
}

// Works out from the row which colour the game would accept and compares that with what the labels
// say. The comparison goes both ways, so a right answer that does not fit and a fitting one that
// is wrong are both reported.
void checkVerdicts(Page& page, const Row& row, int number) {
    const Instance area = page.get("a", number);
    const std::string label = labelOf(area);
    if (row.rule == Rule::ByArea) {
        // The colour plays no part in this rule, so one comparison for the area is enough and the
        // pots are not looked at.
        const bool right = row.right.has(number);
        page.expect(right == fitsTheTask(page, label), area,
                    right ? "is right, but the task does not ask for it" : "is wrong, but the task asks for it");
        return;
    }
    // With groups of 3, 2, 3 and 2, area 4 gets colour 2, so its label has to fit pot 2 and no
    // other.
    const int rightColour = row.rule == Rule::ByGroup ? row.groupOf(number) : keyNumber(area.get("txt").text());
    page.expect(1 <= rightColour && rightColour <= row.colours, area, "has no right colour");
    for (const Instance& pot : page.numbered("color", 1, row.colours)) {
        const bool right = rt::instanceNumber(pot.object()) == rightColour;
        page.expect(right == fitsThePot(label, pot), area,
                    right ? "is right in " + pot.path() + ", which does not fit it"
                          : "is wrong in " + pot.path() + ", which fits it");
    }
}

// Colour k is shown by frame k + 1, so 3 colours need 4 frames. The cast throws on an instance
// that is no Clip, which is why checkPage asks for the kind first.
void checkLooks(Page& page, const Row& row, const Instance& instance) {
    const auto& clip = dynamic_cast<const rt::Clip&>(instance.object());
    page.expect(clip.totalFrames() == row.colours + 1, instance, "needs a blank frame and one for each colour");
    page.expect(clip.currentFrame() == 1 && !clip.isPlaying(), instance, "does not wait on its blank frame");
}

void checkPage(Page& page) {
    const Row& row = page.row(kRows);
    requireNumbered(page, "color", 1, row.colours, Kind::Clip);
    requireNumbered(page, "a", 1, row.areas, Kind::Clip);
    // The game wires numbers only up to the row's counts, so a pot or area one past the end would
    // not react to clicks.
    requireAbsent(page, rt::numberedName("color", row.colours + 1));
    requireAbsent(page, rt::numberedName("a", row.areas + 1));
    drawing_board::checkCursor(page, "mcPen");
    checkLooks(page, row, page.get("mcPen"));
    for (int number = 1; number <= row.areas; ++number) {
        const Instance area = page.get("a", number);
        const std::string written = spokenForm(labelOf(area));
        // Only a label with a tone has to be spoken, and then its spoken form must be the area's
        // single sound.
        page.expect(!hasTone(written) || area.sounds() == Strings{written}, area, "does not say its " + written);
        checkLooks(page, row, area);
        checkVerdicts(page, row, number);
    }
}

}  // namespace

check::Contracts contracts() {
    return {{"colouring", checkPage}};
}

}  // namespace course::colouring
