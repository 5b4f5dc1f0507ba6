/*
 * Leads module code to its module's root clip, and from there to the stage, and hands frame
 * scripts on to that clip instead of keeping them here.
 */
#include "runtime/core/component.h"

#include "runtime/core/module_script.h"

namespace rt {

Clip& Component::root() const {
    return *module_.root_;
}

Stage& Component::stage() const {
    Stage* stage = root().stage();
    if (!stage) throw MissingInstance("stage");
    return *stage;
}

void Component::onFrame(int frame, std::function<void()> script) {
    root().addFrameScript(frame, std::move(script));
}

void Component::onFrame(std::string_view instance, int frame, std::function<void(Clip&)> script) {
    root().addChildFrameScript(instance, frame, std::move(script));
}

}  // namespace rt
