#include "host/module_host_api.h"

#include "runtime/core/events.h"

namespace course {

ModuleHostApi& hostOf(const rt::Clip& moduleRoot) {
    const rt::Container* slot = moduleRoot.parent();
    const auto* hostRoot = slot ? dynamic_cast<const rt::Clip*>(slot->parent()) : nullptr;
    auto* api = hostRoot ? dynamic_cast<ModuleHostApi*>(hostRoot->script()) : nullptr;
    if (!api) throw rt::MissingInstance("host");
    return *api;
}

}  // namespace course
