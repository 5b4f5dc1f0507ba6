// Ordered paths: the points read in the order in which the code takes them, and each can be reached in its turn.
#include "tools/check_content/contract.h"

#include <algorithm>

#include "games/path/rows.h"

namespace course::path {
namespace {

using namespace check;

// Compares whole texts: a label that is only part of a longer text does not count.
bool shows(const Instance& instance, const std::string& text) {
    return std::ranges::count(instance.texts(), text) > 0;
}

// The first text is the label. A point without one ends the check by a throw, because the
// comparisons that follow need a label.
std::string labelOf(const Instance& point) {
    const Strings texts = point.texts();
    if (texts.empty()) throw Violation(point.path(), "shows no text");
    return texts.front();
}

// The click acts on the live page and so decides which point is reachable next. Callers must
// therefore go through the points in path order.
void clickInTurn(Page& page, const Instance& point) {
    if (!page.reaches(point)) throw Violation(point.path(), "cannot be clicked in its turn");
    page.live().click(point.object());
}

void checkDotPath(Page& page) {
    requireNumbered(page, "a", 0, kLastDot, Kind::Button);
    requireNumbered(page, "l", 1, kLastDot, Kind::Clip);
    requireInstance(page, "ren", Kind::Clip);
    for (int n = 0; n <= kLastDot; ++n) {
        const Instance point = page.get("a", n);
        // Children count from 1.
        page.expect(labelOf(point) == std::to_string(n + 1), point, "does not show its place in the order");
        if (n > 0) {
            const Instance segment = page.get("l", n);
            // A segment has to cover the origins of both its ends: `l3` must contain those of `a2`
            // and `a3`.
            page.expect(segment.box().contains(page.get("a", n - 1).origin()) && segment.box().contains(point.origin()),
                        segment, "does not join its point to the one before");
        }
        clickInTurn(page, point);
    }
    page.reopen();
}

void checkJudgedPath(Page& page) {
    requireNumbered(page, "a", 1, kLastDistractor, Kind::Button);
    requireNumbered(page, "l", 1, kLastOnPath, Kind::Clip);
    const Instances points = page.numbered("a", 1, kLastDistractor);
    requireApart(page, points, points);

    // The title ends with the path's syllables.
    const Strings title = page.get("title").texts();
    for (int n = 1; n <= kLastDistractor; ++n) {
        const Instance point = page.get("a", n);
        const std::string label = labelOf(point);
        page.expect(point.sounds() == Strings{spokenForm(label)}, point, "does not say what it shows");
        if (n > kLastOnPath) {
            page.expect(!shows(page.get("title"), label), point, "is wrong, but the title asks for it");
            // A distractor is never clicked here, so the live run follows the right path alone.
            continue;
        }
        // Counts the label's distance from the title's end: with four points on the path, `a1`
        // must be 4 from the end and `a4` must be 1. A label that the title lacks gives 0 and
        // fails, and so does one that also occurs earlier in the title, since the search stops at
        // the first match.
        page.expect(title.end() - std::ranges::find(title, label) == kLastOnPath - n + 1, point,
                    "is not where the title has it");
        // Segments run one behind the points here: `l1` must show the label of `a2`.
        if (n > 1) page.expect(shows(page.get("l", n - 1), label), point, "is not announced by the segment before");
        clickInTurn(page, point);
    }
    page.reopen();
}

}  // namespace

check::Contracts contracts() {
    return {{"dot_path", checkDotPath}, {"judged_path", checkJudgedPath}};
}

}  // namespace course::path
