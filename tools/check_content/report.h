#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace check {

// What the checker found wrong, as "file: place: what", each once.
class Report {
public:
    void error(const std::string& file, const std::string& where, const std::string& what) {
        std::string line = file + ": " + (where.empty() ? "" : where + ": ") + what;
        if (std::ranges::find(errors_, line) == errors_.end()) errors_.push_back(std::move(line));
    }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

}  // namespace check
