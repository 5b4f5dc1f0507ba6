#include "games/families.h"

#include "games/matching/matching_game.h"
#include "games/plain/plain_page.h"

namespace course {

void addGameFamilies(rt::FamilyTable& families) {
    families.add<PlainPage>("plain", plain::kRows);
    families.add<MatchingGame>("matching", matching::kRows);
    families.add<MatchingGame>("keyed_matching", keyed_matching::kRows);
}

}  // namespace course
