#pragma once
// The one format in which the program mixes sound.
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kSampleRate = 22050;   // that of the voice and the tunes, so that nothing is resampled on decoding
using Samples = std::vector<std::int16_t>;  // mono

}  // namespace platform
