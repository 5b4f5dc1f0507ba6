#pragma once
// What was read from files: shared for as long as anybody holds it, and the most recently asked for a while longer.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace content {

template <class T>
class FileCache {
public:
    explicit FileCache(size_t keep) : keep_(keep) {}

    // `read` makes the value when it is not at hand. It may throw, and may use this cache.
    template <class Read>
    std::shared_ptr<const T> get(const std::filesystem::path& file, Read read) {
        std::shared_ptr<const T> value;
        if (const auto found = alive_.find(file.native()); found != alive_.end()) value = found->second.lock();
        if (!value) {
            value = read();
            std::erase_if(alive_, [](const auto& entry) { return entry.second.expired(); });
            alive_[file.native()] = value;
        }
        std::erase(recent_, value);
        recent_.push_back(value);
        if (recent_.size() > keep_) recent_.pop_front();
        return value;
    }

private:
    size_t keep_;
    std::map<std::string, std::weak_ptr<const T>> alive_;
    std::deque<std::shared_ptr<const T>> recent_;
};

}  // namespace content
