// A lesson's activity menu: five activities and the way back.
#include <algorithm>

#include "tools/check_content/contract.h"

namespace course::caidan {
namespace {

using namespace check;

constexpr int kGameChainLessons[] = {5, 9, 12, 17, 22, 26, 30, 34, 39};

void checkActivityMenu(Page& page) {
    requireInstance(page, "_back", Kind::Clip);
    requireNumbered(page, "a", 1, 5, Kind::Clip);
    if (page.lesson() == 0 || page.name() != "caidan")
        page.error("", "an activity menu is the caidan of a lesson folder");
}

// The host asks every lesson for its caidan, and opens a game chain when there is none.
void checkWhatTheHostFinds(Page& page) {
    if (page.name() != "caidan") return;
    if (std::ranges::count(kGameChainLessons, page.lesson()))
        page.error("", "lesson " + std::to_string(page.lesson()) + " is a game-chain lesson and has no caidan");
    else if (page.family() != "caidan")
        page.error("/family", "expected \"caidan\"");
}

}  // namespace

check::Contracts contracts() {
    return {{"caidan", checkActivityMenu}, {kEveryFamily, checkWhatTheHostFinds}};
}

}  // namespace course::caidan
