/*
 * Registers the "probe" family with the shared registry and passes each attaching script to one
 * process-wide hook, if set.
 */
#include "tests/runtime/probe.h"

namespace probe {

std::function<void(ProbeScript&)>& onAttach() {
    static std::function<void(ProbeScript&)> hook;
    return hook;
}

void ProbeScript::attach() {
    if (onAttach()) onAttach()(*this);
}

void registerFamily() {
    rt::FamilyRegistry::instance().add("probe", [](const rt::ModuleInfo&) { return std::make_unique<ProbeScript>(); });
}

}  // namespace probe
