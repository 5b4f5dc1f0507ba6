#pragma once
#include <filesystem>
#include <string>

namespace content {

// A whole file. Throws std::runtime_error when it cannot be read or is larger than `maxBytes`.
std::string fileBytes(const std::filesystem::path& file, size_t maxBytes);

}  // namespace content
