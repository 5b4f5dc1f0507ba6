#pragma once
// Sound files into the one format that the program mixes.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<std::int16_t>;  // mono

// Empty when the file cannot be read. Safe on any thread.
Samples decodeOgg(const std::string& file);

}  // namespace platform
