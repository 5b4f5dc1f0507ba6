#include "activities/families.h"

namespace course {

void addActivityFamilies([[maybe_unused]] rt::FamilyTable& families) {}

}  // namespace course
