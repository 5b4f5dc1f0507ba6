/*
 * Runs module code step by step and keeps the listeners that events are sent to. A missing
 * instance ends only the handler that met it, so dispatch goes on to the next one; other
 * exceptions pass through.
 */
#include "runtime/core/events.h"

#include <algorithm>
#include <optional>

namespace rt {

void runSteps(const std::function<void()>& steps) {
    try {
        steps();
    } catch (const MissingInstance&) {
        // The steps before it stay in force.
    }
}

struct ListenerList::Entry {
    EventType type;
    std::optional<ListenerKey> key;
    const ModuleScript* owner;
    Handler handler;
};

void ListenerList::add(EventType type, const ListenerKey& key, const ModuleScript& owner, Handler handler) {
    if (std::ranges::any_of(entries_, [&](const auto& e) { return e->type == type && e->key == key; })) return;
    entries_.push_back(std::make_shared<Entry>(Entry{type, key, &owner, std::move(handler)}));
}

void ListenerList::add(EventType type, Handler handler) {
    // With no key and no owner, neither remove() nor removeOwnedBy() can match this entry.
    entries_.push_back(std::make_shared<Entry>(Entry{type, std::nullopt, nullptr, std::move(handler)}));
}

void ListenerList::remove(EventType type, const ListenerKey& key) {
    std::erase_if(entries_, [&](const auto& e) { return e->type == type && e->key == key; });
}

void ListenerList::removeOwnedBy(const ModuleScript& owner) {
    std::erase_if(entries_, [&](const auto& e) { return e->owner == &owner; });
}

bool ListenerList::has(EventType type) const {
    return std::ranges::any_of(entries_, [&](const auto& e) { return e->type == type; });
}

void ListenerList::dispatch(Event event) const {
    // Handlers may change the list while it is being walked. The copy keeps each entry alive and
    // the loop valid, and the lookup in entries_ skips those removed meanwhile.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot)
        if (entry->type == event.type && std::ranges::find(entries_, entry) != entries_.end())
            runSteps([&] { entry->handler(event); });
}

}  // namespace rt
