/*
 * Enters the host's own module scripts in the family table, each under the name by which its pages
 * ask for it.
 */
#include "host/families.h"

#include "host/caidan/caidan.h"
#include "host/face/face.h"
#include "host/menu/menu.h"
#include "host/start/module_host.h"

namespace course {

void addHostFamilies(rt::FamilyTable& families) {
    families.add<ModuleHost>("start");
    families.add<Face>("face");
    families.add<Menu>("menu");
    families.add<Caidan>("caidan");
}

}  // namespace course
