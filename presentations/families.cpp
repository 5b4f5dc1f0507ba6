#include "presentations/families.h"

namespace course {

void addPresentationFamilies([[maybe_unused]] rt::FamilyTable& families) {}

}  // namespace course
