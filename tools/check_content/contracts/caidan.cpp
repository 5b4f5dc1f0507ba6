// A lesson's activity menu: five activities and the way back. Only the
// lessons taught through the menu have one; the game-chain lessons go
// straight into their games.
#include <regex>

#include "tools/check_content/contract.h"

namespace {
using namespace check;

// Goes through the whole list of modules, not one page, and reports at most one error for each:
// the first branch that fits. The family is tested last, once the path is known to be right.
void caidanFolders(const std::vector<ModuleSummary>& modules, Report& r) {
    // The name must fill the whole last part of the path: "Menu/lession5/caidan" matches,
    // "Menu/lession5/mycaidan" does not.
    static const std::regex caidanFile("^(.*/)?caidan$");
    for (const auto& m : modules) {
        // Either sign is enough, so a module of the family under another name and a caidan file of
        // another family both reach the tests below.
        if (m.family != "caidan" && !std::regex_match(m.path, caidanFile)) continue;
        const int lesson = lessonOf(m.path);
        if (lesson < 1 || lesson > kLessons)
            r.error(m.file, "", "a caidan module belongs in Menu/lession1 ... Menu/lession" + std::to_string(kLessons));
        else if (isGameChainLesson(lesson))
            r.error(m.file, "",
                    "lesson " + std::to_string(lesson) +
                        " is a game-chain lesson and has no caidan: its first game loads directly");
        else if (m.path != "Menu/lession" + std::to_string(lesson) + "/caidan")
            r.error(m.file, "",
                    "the host loads a lesson's caidan from Menu/lession" + std::to_string(lesson) + "/caidan.json");
        else if (m.family != "caidan")
            r.error(m.file, "/family", "expected \"caidan\", found \"" + m.family + "\"");
    }
}

const Registration reg{"caidan",
                       {
                           instance("_back", Kind::Clip),
                           instances("a", 1, 5, Kind::Clip),
                       },
                       {caidanFolders}};
}  // namespace
