#include "runtime/core/events.h"

#include <algorithm>
#include <memory>

namespace rt {

bool ListenerList::add(EventType type, ListenerKey key, Handler fn) {
    if (has(type, key)) return false;
    entries_.push_back({type, std::move(key), std::make_shared<Handler>(std::move(fn))});
    return true;
}

void ListenerList::remove(EventType type, const ListenerKey& key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.key == key; });
}

void ListenerList::removeOwnedBy(const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key.owner == owner; });
}

bool ListenerList::has(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

bool ListenerList::has(EventType type, const ListenerKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && e.key == key; });
}

size_t ListenerList::count(EventType type) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

void ListenerList::dispatch(Event& e) const {
    std::vector<std::shared_ptr<Handler>> snapshot;
    for (const auto& entry : entries_)
        if (entry.type == e.type) snapshot.push_back(entry.fn);
    for (const auto& fn : snapshot) {
        try {
            (*fn)(e);
        } catch (const MissingInstance&) {
        }
    }
}

bool NoticeList::add(ListenerKey key, std::function<void()> fn) {
    if (has(key)) return false;
    entries_.push_back({std::move(key), std::make_shared<std::function<void()>>(std::move(fn))});
    return true;
}

void NoticeList::remove(const ListenerKey& key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

void NoticeList::removeOwnedBy(const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key.owner == owner; });
}

bool NoticeList::has(const ListenerKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
}

void NoticeList::notify() const {
    std::vector<std::shared_ptr<std::function<void()>>> snapshot;
    for (const auto& entry : entries_) snapshot.push_back(entry.fn);
    for (const auto& fn : snapshot) {
        try {
            (*fn)();
        } catch (const MissingInstance&) {
        }
    }
}

}  // namespace rt
