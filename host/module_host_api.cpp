/*
 * Finds the host by climbing from a module's root to its slot and then to the clip around it. A
 * null parent or a failed cast on the way ends in the same exception.
 */
#include "host/module_host_api.h"

#include "runtime/core/module_script.h"

namespace course {

ModuleHostApi& hostOf(const rt::Component& code) {
    const rt::Container* slot = code.root().parent();
    const auto* hostRoot = slot ? dynamic_cast<const rt::Clip*>(slot->parent()) : nullptr;
    auto* api = hostRoot ? dynamic_cast<ModuleHostApi*>(hostRoot->script()) : nullptr;
    if (!api) throw rt::MissingInstance("host");
    return *api;
}

}  // namespace course
