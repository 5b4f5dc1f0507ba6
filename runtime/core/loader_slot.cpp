/*
 * Turns a fetched module into a running clip, either straight on the stage or inside a slot that
 * can be loaded again. In a slot, arrived builds and starts the module, then posts complete or
 * reportError. These callbacks carry the ticket of their load, so those of an earlier load do
 * nothing.
 */
#include "runtime/core/loader_slot.h"

#include "runtime/core/family_table.h"
#include "runtime/core/stage.h"

namespace rt {
namespace {

std::shared_ptr<Clip> buildModule(const LoadOutcome& outcome, const FamilyTable& families, std::string& why) {
    if (const auto* error = std::get_if<std::string>(&outcome)) {
        why = *error;
        return nullptr;
    }
    const ContentModule& def = *std::get<0>(outcome);
    const ModuleInfo info{def.path, def.family, def.variant};
    auto script = families.create(info);
    if (!script) {
        why = def.path + ": no code for family '" + def.family + "', variant " + std::to_string(def.variant);
        return nullptr;
    }
    auto root = std::dynamic_pointer_cast<Clip>(def.library->instantiate(def.root));
    if (!root) {
        why = def.path + ": root '" + def.root + "' is not a timeline";
        return nullptr;
    }
    script->bind(*root, info);
    root->setScript(std::move(script));
    return root;
}

void startModule(Container& parent, const std::shared_ptr<Clip>& root) {
    parent.addChild(root);
    runSteps([&] { root->script()->attach(); });
    parent.stage()->runFrameScripts();
}

}  // namespace

Clip& startRoot(Stage& stage, const LoadOutcome& module) {
    std::string why;
    const auto root = buildModule(module, stage.families(), why);
    if (!root) throw std::runtime_error(why);
    startModule(stage, root);
    return *root;
}

void LoaderSlot::load(const ModuleRequest& request) {
    // Makes the callbacks of earlier loads stale: one made under ticket 4 does nothing once this
    // is 5.
    ++ticket_;
    loadingPath_ = request.path;
    unloadAndStop();
    state_ = State::Loading;
    if (Stage* s = stage()) s->modules().fetch(request.path, whileCurrent(&LoaderSlot::arrived));
}

void LoaderSlot::arrived(const LoadOutcome& outcome) {
    // Made first: the module's frame 1 may start another load into this slot.
    const auto completion = whileCurrent(&LoaderSlot::complete);
    content_ = buildModule(outcome, stage()->families(), lastError_);
    if (!content_) {
        state_ = State::Empty;
        stage()->post(whileCurrent(&LoaderSlot::reportError));
        return;
    }
    state_ = State::Holding;
    // Passes a copy, because frame 1 may start a load that empties content_ while startModule
    // still uses its reference.
    startModule(*this, std::shared_ptr(content_));
    stage()->post(completion);
}

void LoaderSlot::complete() {
    // unloadAndStop leaves the ticket as it is, so this can still run after the module was
    // removed.
    if (!content_) return;
    state_ = State::Shown;
    notify(EventType::LoadComplete);
}

void LoaderSlot::reportError() {
    notify(EventType::LoadError);
}

void LoaderSlot::unloadAndStop() {
    if (!content_) return;
    // Emptied before the calls below, so a nested unload returns at once; the local pointer keeps
    // the module alive meanwhile.
    auto module = std::exchange(content_, nullptr);
    state_ = State::Empty;
    module->stopAll();
    removeChild(*module);
    if (Stage* s = stage()) s->unload(std::move(module));
}

}  // namespace rt
