#pragma once
// A module source without a thread: every read waits for the next poll.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/content/module_reader.h"

namespace testing_player {

class HeldModuleSource : public rt::ModuleSource {
public:
    explicit HeldModuleSource(content::ModuleReader& reader) : reader_(reader) {}
    void fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) override;
    void poll() override;

    size_t pending() const { return pending_.size(); }
    const std::vector<std::string>& requested() const { return requested_; }

private:
    content::ModuleReader& reader_;
    std::vector<std::pair<std::string, std::function<void(rt::LoadOutcome)>>> pending_;
    std::vector<std::string> requested_;
};

}  // namespace testing_player
