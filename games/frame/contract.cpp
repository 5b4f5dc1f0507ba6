// The frame of every game module, whatever its family: the families' own contracts need say nothing about it.
#include "tools/check_content/contract.h"
#include "games/frame/rows.h"

namespace course::frame {
namespace {

using namespace check;

// The highest number in any switch window of the master table, from lesson 17 game 5. A window
// reaching further needs this raised, or its upper buttons go unchecked.
constexpr int kHighestSwitch = 6;

// Looks a game up through a probe row that has just lesson and game filled in. Null means the
// table has no such game.
const Row* rowOf(int lesson, int game) {
    return rt::rowFor(kRows, rt::variantOf(Row{lesson, game, {}, {}, {}, {}}));
}

// Lesson 17 game 5 has the window 4 to 6: `g1` to `g3` must be absent, `g4` and `g5` shown, and
// `g6` placed but hidden, since the lesson has no game 6.
void checkSwitches(Page& page, const Row& row) {
    for (int game = 1; game <= kHighestSwitch; ++game) {
        const std::string name = "g" + std::to_string(game);
        if (game < row.switches.first || game > row.switches.last) {
            requireAbsent(page, name);
            continue;
        }
        requireInstance(page, name, Kind::Button);
        // Asking for a game that is not there would leave the child with the loading indicator.
        const bool exists = rowOf(row.lesson, game) != nullptr;
        page.expect(page.get(name).shown() == exists, page.get(name),
                    exists ? "is hidden, although the lesson has that game" : "shows, but the lesson has no such game");
    }
}

void checkFeedback(Page& page, const std::string& name, bool placed) {
    if (!placed) return requireAbsent(page, name);
    requireInstance(page, name, Kind::Clip);
    requireFeedback(page, name);
}

void checkFrame(Page& page) {
    // Pages with game number 0 are exempt from the frame's rules.
    if (page.game() == 0) return;
    const Row* row = rowOf(page.lesson(), page.game());
    if (!row) return page.error("", "the master table has no such game");
    const Row& runs = page.row(kRows);
    // The row a page runs may be another game's, as long as both lead to the same places. Steps
    // and feedback are not compared.
    if (runs.switches != row->switches || runs.back != row->back)
        page.error("/variant", "runs a row that leads elsewhere than this page's own");

    requireFrames(page, 1);
    requireInstance(page, "_back", Kind::Button);
    const Instance back = page.get("_back");
    page.expect(back.object().listeners().has(rt::EventType::Click), back, "is not wired");
    checkSwitches(page, *row);
    checkFeedback(page, "duimc", row->feedback != None);
    checkFeedback(page, "cuomc", row->feedback == Both);
}

}  // namespace

check::Contracts contracts() {
    return {{kEveryFamily, checkFrame}};
}

}  // namespace course::frame
