/*
 * Fills the shared registry with the host's own module families.
 */
#include "host/register.h"

#include <memory>

#include "host/caidan.h"
#include "host/face.h"
#include "host/menu.h"
#include "host/module_host.h"

namespace {

// `T` needs a default constructor: these classes take no row, so the factory ignores its
// ModuleInfo.
template <class T>
void add(const char* family) {
    rt::FamilyRegistry::instance().add(family, [](const rt::ModuleInfo&) { return std::make_unique<T>(); });
}

}  // namespace

void registerHostFamilies() {
    add<course::ModuleHost>("start");
    add<course::Face>("face");
    add<course::Menu>("menu");
    add<course::Caidan>("caidan");
}
