#include "runtime/core/loader_slot.h"

#include "runtime/core/module_script.h"
#include "runtime/core/stage.h"

namespace rt {

void LoaderSlot::load(const ModuleRequest& request) {
    Stage* s = stage();
    const uint64_t ticket = ++ticket_;  // abandons whatever load is under way
    loadingPath_ = request.path;
    // The new module replaces the one held; until it is placed the slot is free.
    unloadAndStop();
    state_ = State::Loading;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto done = [self, ticket](LoadOutcome outcome) {
        if (auto slot = self.lock()) static_cast<LoaderSlot&>(*slot).arrived(ticket, std::move(outcome));
    };
    if (!s) return;  // off stage nothing is read
    s->modules().fetch(request.path, std::move(done));
}

void LoaderSlot::arrived(uint64_t ticket, LoadOutcome outcome) {
    if (ticket != ticket_) return;  // abandoned by a later load
    Stage* s = stage();
    if (!s) return;
    if (auto* err = std::get_if<std::string>(&outcome)) {
        fail(*err);
        return;
    }
    place(*std::get<std::shared_ptr<const ModuleDefinition>>(outcome));
    if (!content_) return;
    // Completion follows the placing, as a notice of its own.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    s->post([self, ticket] {
        auto slot = self.lock();
        if (!slot) return;
        auto& me = static_cast<LoaderSlot&>(*slot);
        if (me.ticket_ != ticket || !me.content_) return;
        me.state_ = State::Shown;
        me.complete_.notify();
    });
}

std::shared_ptr<Clip> placeModule(Container& parent, const ModuleDefinition& def, std::string& why) {
    if (!def.family.empty() && !FamilyRegistry::instance().has(def.family)) {
        why = def.path + ": no code for family '" + def.family + "'";
        return nullptr;
    }
    auto clip = std::dynamic_pointer_cast<Clip>(def.library->instantiate(def.root));
    if (!clip) {
        why = def.path + ": root '" + def.root + "' is not a timeline";
        return nullptr;
    }
    ModuleInfo info{def.path, def.family, def.variant};
    // Every module gets a script, if only to own its sounds and listeners.
    std::unique_ptr<ModuleScript> script = FamilyRegistry::instance().create(info);
    if (!script) script = std::make_unique<PlainModule>();
    script->bind(*clip, info);
    clip->setScript(std::move(script));
    parent.addChild(clip);
    clip->script()->attach();
    Clip::runQueuedScripts();
    return clip;
}

void LoaderSlot::place(const ModuleDefinition& def) {
    std::string why;
    state_ = State::Holding;
    content_ = placeModule(*this, def, why);
    if (!content_) fail(why);
}

void LoaderSlot::fail(std::string why) {
    lastError_ = std::move(why);
    state_ = State::Empty;
    if (Stage* s = stage()) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        const uint64_t ticket = ticket_;
        s->post([self, ticket] {
            auto slot = self.lock();
            if (!slot) return;
            auto& me = static_cast<LoaderSlot&>(*slot);
            if (me.ticket_ != ticket) return;
            me.error_.notify();
        });
    }
}

void LoaderSlot::unloadAndStop() {
    if (!content_) return;
    auto module = content_;
    content_.reset();
    state_ = State::Empty;
    module->stopAll();
    if (Stage* s = stage()) s->forgetModule(*module);
    removeChild(*module);
}

}  // namespace rt
