/*
 * Registers the course's game families in the caller's table, tying a family name to a game class
 * and, where the family has one, to its row table.
 */
#include "games/families.h"

#include "games/choose/choose_game.h"
#include "games/matching/matching_game.h"
#include "games/path/dot_path.h"
#include "games/path/judged_path.h"
#include "games/plain/plain_page.h"
#include "games/story/step_story.h"

namespace course {

void addGameFamilies(rt::FamilyTable& families) {
    families.add<PlainPage>("plain", plain::kRows);
    families.add<MatchingGame>("matching", matching::kRows);
    families.add<MatchingGame>("keyed_matching", keyed_matching::kRows);
    families.add<ChooseGame>("choose", choose::kRows);
    // These last three families are added by type and name, with no row table.
    families.add<DotPath>("dot_path");
    families.add<JudgedPath>("judged_path");
    families.add<StepStory>("story");
}

}  // namespace course
