#pragma once
// Events, and listener lists whose entries have an identity, so that registering the same handler twice for the
// same event has no effect.
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/geometry.h"

namespace rt {

class DisplayObject;
class ModuleScript;

// Thrown by a step that names an instance the layout does not hold; frame scripts and handlers end at that step,
// silently.
struct MissingInstance : std::runtime_error {
    explicit MissingInstance(const std::string& name) : std::runtime_error("no instance named " + name) {}
};

// Runs module code up to its end, or up to the first step that names a missing instance.
void runSteps(const std::function<void()>& steps);

enum class EventType {
    // From the object under the pointer up to the stage.
    Press,
    Release,
    Click,
    Move,
    // To one object only.
    Tick,
    LoadComplete,
    LoadError,
    SoundEnd,
};

struct Event {
    EventType type = EventType::Click;
    DisplayObject* target = nullptr;         // innermost interactive object under the pointer
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs
    Point stage{};                           // pointer in stage coordinates

    // The object whose listener runs; one of another kind ends the handler.
    template <class T = DisplayObject>
    T& current() const {
        auto* object = dynamic_cast<T*>(currentTarget);
        if (!object) throw MissingInstance("current target");
        return *object;
    }
};

// A listener's identity: an object and one of its member functions.
class ListenerKey {
public:
    template <class Self, class Method>
    ListenerKey(const Self& object, Method Self::*method) : object_(&object), method_(std::bit_cast<Bytes>(method)) {}
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;

private:
    // Member pointers of different types compare only by their representation.
    using Bytes = std::array<std::byte, sizeof(void (Event::*)())>;
    const void* object_;
    Bytes method_;
};

using Handler = std::function<void(Event&)>;

class ListenerList {
public:
    // A module's listener. Has no effect when the key is already registered for the event.
    void add(EventType type, const ListenerKey& key, const ModuleScript& owner, Handler handler);
    // A listener without identity, which stays as long as the list does.
    void add(EventType type, Handler handler);
    void remove(EventType type, const ListenerKey& key);
    void removeOwnedBy(const ModuleScript& owner);
    bool has(EventType type) const;
    // In registration order. A listener added meanwhile waits for the next event; one removed meanwhile does not run.
    void dispatch(Event event) const;

private:
    struct Entry;
    std::vector<std::shared_ptr<const Entry>> entries_;
};

}  // namespace rt
