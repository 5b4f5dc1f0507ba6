/*
 * Gathers the families of the host, presentations, games and activities into the one table that
 * program and headless player share.
 */
#include "app/families.h"

#include "activities/families.h"
#include "games/families.h"
#include "host/families.h"
#include "presentations/families.h"

namespace course {

rt::FamilyTable allFamilies() {
    rt::FamilyTable families;
    addHostFamilies(families);
    addPresentationFamilies(families);
    addGameFamilies(families);
    addActivityFamilies(families);
    return families;
}

}  // namespace course
