#pragma once
// The code of a module family: wires a loaded module's root timeline.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/clip.h"
#include "runtime/core/sound.h"

namespace rt {

class Stage;

struct ModuleInfo {
    std::string path;
    std::string family;
    int variant = 0;
};

class ModuleScript {
public:
    virtual ~ModuleScript() = default;
    ModuleScript() = default;
    ModuleScript(const ModuleScript&) = delete;
    ModuleScript& operator=(const ModuleScript&) = delete;

    // Called once, after the module is placed and before its frame 1 runs:
    // add the frame scripts here.
    virtual void attach() = 0;

    Clip& root() const { return *root_; }
    const ModuleInfo& info() const { return info_; }
    void bind(Clip& root, ModuleInfo info) {
        root_ = &root;
        info_ = std::move(info);
    }

protected:
    // A listener whose identity is (this module, handler name).
    template <class Self>
    void on(DisplayObject& target, EventType type, const char* name, void (Self::*handler)(Event&)) {
        Self* self = static_cast<Self*>(this);
        target.addEventListener(type, key(name), [self, handler](Event& e) { (self->*handler)(e); });
    }
    ListenerKey key(const char* name) const { return ListenerKey{this, name}; }
    Stage& stage() const;
    // The named instance on the root, as T; a missing one ends the running step.
    template <class T = DisplayObject>
    T& get(std::string_view name) const {
        return root_->child<T>(name);
    }
    // Plays a library sound from its start on a new channel that belongs to this module.
    std::shared_ptr<SoundChannel> playSound(const std::string& name);

private:
    Clip* root_ = nullptr;
    ModuleInfo info_;
};

// A module with no code of its own (a plain animation).
class PlainModule : public ModuleScript {
public:
    void attach() override {}
};

using ModuleFactory = std::function<std::unique_ptr<ModuleScript>(const ModuleInfo&)>;

// Families register their code by name; module files name their family.
class FamilyRegistry {
public:
    static FamilyRegistry& instance();
    void add(const std::string& family, ModuleFactory f) { factories_[family] = std::move(f); }
    bool has(const std::string& family) const { return factories_.count(family) > 0; }
    std::unique_ptr<ModuleScript> create(const ModuleInfo& info) const;

private:
    std::map<std::string, ModuleFactory> factories_;
};

}  // namespace rt
