#pragma once
// What module code is written in: finding placed instances, and wiring handlers and frame scripts.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/clip.h"
#include "runtime/core/instance_number.h"
#include "runtime/core/sound.h"
#include "runtime/core/stage.h"

namespace rt {

// Base of a family's class (through ModuleScript) and of the mechanisms it holds as members:
//
//     class GameFrame : public rt::Component { public: using Component::Component; void wire(); ... };
//     class ChooseGame : public rt::ModuleScript { ... GameFrame frame_{*this}; };
//
// A constructor runs before the module has its root, and can use nothing here but module().
// A handler is a member function of the calling class that takes `Event&` or nothing. Its identity is (this
// object, that function): wiring it again has no effect, and it goes when the module is unloaded.
class Component {
public:
    explicit Component(ModuleScript& module) : module_(module) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    ModuleScript& module() const { return module_; }
    Clip& root() const;
    // Ends the running step once the module has been unloaded.
    Stage& stage() const;

    // The named instance on the root; one that is missing, or no T, ends the running step.
    template <class T = DisplayObject>
    T& get(std::string_view name) const {
        return root().child<T>(name);
    }
    template <class T = DisplayObject>
    T& get(std::string_view prefix, int number) const {
        return get<T>(numberedName(prefix, number));
    }

protected:
    // The script of one of the root's frames; a later one for the same frame replaces it.
    void onFrame(int frame, std::function<void()> script);
    template <class Self>
    void onFrame(int frame, void (Self::*script)()) {
        onFrame(frame, std::bind_front(script, &as<Self>()));
    }
    // The script of a frame of the clip that the root places under this name, whenever it does. Given in attach(),
    // it is in time for that clip's frame 1.
    void onFrame(std::string_view instance, int frame, std::function<void(Clip&)> script);
    template <class Self>
    void onFrame(std::string_view instance, int frame, void (Self::*script)(Clip&)) {
        onFrame(instance, frame, std::bind_front(script, &as<Self>()));
    }

    // The target is an instance, root() or stage().
    void onClick(DisplayObject& target, auto handler) { on(target, EventType::Click, handler); }
    void onPress(DisplayObject& target, auto handler) { on(target, EventType::Press, handler); }
    void onRelease(DisplayObject& target, auto handler) { on(target, EventType::Release, handler); }
    void onMove(DisplayObject& target, auto handler) { on(target, EventType::Move, handler); }
    void onTick(auto handler) { on(root(), EventType::Tick, handler); }
    void offTick(auto handler) { off(root(), EventType::Tick, handler); }
    // Only a play that runs to its end reports it.
    void onSoundEnd(SoundChannel& channel, auto handler) { on(channel, EventType::SoundEnd, handler); }

    template <class Self, class Method>
    void on(auto& target, EventType type, Method Self::*handler) {
        Self* self = &as<Self>();
        target.listeners().add(type, {*self, handler}, module_, [self, handler]([[maybe_unused]] Event& event) {
            if constexpr (std::invocable<decltype(handler), Self*, Event&>)
                (self->*handler)(event);
            else
                (self->*handler)();
        });
    }
    template <class Self, class Method>
    void off(auto& target, EventType type, Method Self::*handler) {
        target.listeners().remove(type, {as<Self>(), handler});
    }

private:
    // Checked, so that naming another class's handler fails at once.
    template <class Self>
    Self& as() {
        return dynamic_cast<Self&>(*this);
    }

    ModuleScript& module_;
};

}  // namespace rt
