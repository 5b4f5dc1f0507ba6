#pragma once
// What was worked out for a display object, kept for as long as every frame asks for it.
#include <unordered_map>

namespace render {

// The address only finds an entry. It may since have passed to another object, so a value must carry what it was
// made from, and its user compare that.
template <class Value>
class FrameMemo {
public:
    Value& operator[](const void* object) {
        Entry& entry = entries_[object];
        entry.used = true;
        return entry.value;
    }
    void endFrame() {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
        for (auto& entry : entries_) entry.second.used = false;
    }

private:
    struct Entry {
        Value value{};
        bool used = false;
    };
    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace render
