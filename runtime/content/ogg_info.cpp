#include "runtime/content/ogg_info.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace content {

std::optional<double> oggVorbisSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 64 || std::memcmp(data.data(), "OggS", 4) != 0) return std::nullopt;
    const unsigned char kId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(data.begin(), data.end(), std::begin(kId), std::end(kId));
    if (id == data.end() || data.end() - id < 16) return std::nullopt;
    const size_t at = size_t(id - data.begin()) + 12;
    const uint32_t rate =
        uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 | uint32_t(data[at + 3]) << 24;
    if (rate == 0) return std::nullopt;
    for (size_t i = data.size() - 14; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) == 0) {
            uint64_t granule = 0;
            for (int b = 7; b >= 0; --b) granule = granule << 8 | data[i + 6 + size_t(b)];
            return double(granule) / rate;
        }
    }
    return std::nullopt;
}

}  // namespace content
