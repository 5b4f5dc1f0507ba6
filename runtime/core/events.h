#pragma once
// Pointer events and listener lists whose entries have an identity, so that
// registering the same handler twice for the same event has no effect.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/geometry.h"

namespace rt {

class DisplayObject;

// Thrown by a step that names an instance the layout does not hold; frame
// scripts and handlers end at that step, silently.
struct MissingInstance : std::runtime_error {
    explicit MissingInstance(const std::string& name) : std::runtime_error("no instance named " + name) {}
};

enum class EventType { Press, Release, Click, Move };

struct Event {
    EventType type = EventType::Click;
    DisplayObject* target = nullptr;         // innermost interactive object under the pointer
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs
    Point stage;                             // pointer in stage coordinates
};

// Who registered a handler and under which name. Two registrations with equal
// keys for the same event are one registration.
struct ListenerKey {
    const void* owner = nullptr;
    std::string name;
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

using Handler = std::function<void(Event&)>;

class ListenerList {
public:
    // Returns false when an equal registration already existed.
    bool add(EventType type, ListenerKey key, Handler fn);
    void remove(EventType type, const ListenerKey& key);
    void removeOwnedBy(const void* owner);
    bool has(EventType type) const;
    bool has(EventType type, const ListenerKey& key) const;
    size_t count(EventType type) const;
    // Runs the handlers registered for e.type, in registration order, on a
    // snapshot: handlers added or removed meanwhile take effect next time.
    void dispatch(Event& e) const;
    void clear() { entries_.clear(); }

private:
    struct Entry {
        EventType type;
        ListenerKey key;
        std::shared_ptr<Handler> fn;
    };
    std::vector<Entry> entries_;
};

// A list of argument-less callbacks with the same identity rule (ticks, load
// and sound notices).
class NoticeList {
public:
    bool add(ListenerKey key, std::function<void()> fn);
    void remove(const ListenerKey& key);
    void removeOwnedBy(const void* owner);
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    bool has(const ListenerKey& key) const;
    void notify() const;
    void clear() { entries_.clear(); }

private:
    struct Entry {
        ListenerKey key;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace rt
