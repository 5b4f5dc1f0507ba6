#include "games/families.h"

namespace course {

void addGameFamilies([[maybe_unused]] rt::FamilyTable& families) {}

}  // namespace course
