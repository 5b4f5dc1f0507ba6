/*
 * Gives a module's script its stage and sounds, and creates scripts by family name. bind must have
 * set the root before stage or playSound is called.
 */
#include "runtime/core/module_script.h"

#include "runtime/core/stage.h"

namespace rt {

Stage& ModuleScript::stage() const {
    Stage* s = root_->stage();
    if (!s) throw MissingInstance("stage");
    return *s;
}

std::shared_ptr<SoundChannel> ModuleScript::playSound(const std::string& name) {
    auto snd = root_->library().sound(name);
    if (!snd) throw MissingInstance(name);
    return stage().mixer().play(snd, this);
}

FamilyRegistry& FamilyRegistry::instance() {
    static FamilyRegistry registry;
    return registry;
}

std::unique_ptr<ModuleScript> FamilyRegistry::create(const ModuleInfo& info) const {
    auto it = factories_.find(info.family);
    // An unregistered family yields nullptr, which the caller must check.
    if (it == factories_.end()) return nullptr;
    return it->second(info);
}

}  // namespace rt
