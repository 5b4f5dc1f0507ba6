#pragma once
#include <stdexcept>
#include <string>

namespace content {

// What is wrong, and where: the file, the place in it (a JSON pointer), and why.
struct ContentError : std::runtime_error {
    ContentError(std::string f, std::string w, std::string why)
        : std::runtime_error(f + ": " + (w.empty() ? std::string() : w + ": ") + why),
          file(std::move(f)),
          where(std::move(w)),
          reason(std::move(why)) {}
    std::string file, where, reason;
};

}  // namespace content
