/*
 * Works out the playing time with two short reads and no decoding: the sample rate comes from the
 * start of the file, the sample count from the header of the last page, and the result is their
 * quotient.
 */
#include "runtime/content/ogg_info.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace content {
namespace {

constexpr std::string_view kPageMark = "OggS", kVorbisMark = "\1vorbis";
// The largest page is a 27-byte header, 255 segment sizes and 255 segments of 255 bytes: 27 + 255
// + 65,025 = 65,307.
constexpr std::streamoff kFirstPageBytes = 58, kLargestPageBytes = 65'307;
constexpr size_t kRateOffset = 12, kRateBytes = 4;               // from the Vorbis mark
constexpr size_t kSampleCountOffset = 6, kSampleCountBytes = 8;  // from a page mark

// Empty when the file does not have these bytes.
std::string bytesAt(std::ifstream& in, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<size_t>(count), '\0');
    return in.seekg(from).read(bytes.data(), count) ? bytes : std::string();
}

// 0 when the bytes end too soon.
uint64_t littleEndian(std::string_view bytes, size_t at, size_t count) {
    if (at + count > bytes.size()) return 0;
    // Goes from the last byte to the first: 44 AC 00 00 gives 0xAC44, which is 44,100.
    uint64_t value = 0;
    while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + count]);
    return value;
}

}  // namespace

std::optional<double> oggVorbisSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    const std::string head = bytesAt(in, 0, kFirstPageBytes);
    const size_t vorbis = head.find(kVorbisMark);
    // A file that cannot be opened has an empty head and leaves here, before its size of -1 is
    // used.
    if (!head.starts_with(kPageMark) || vorbis == head.npos) return std::nullopt;
    const uint64_t rate = littleEndian(head, vorbis + kRateOffset, kRateBytes);

    // No page is longer than this, so the tail of an intact file holds the start of its last page.
    const std::streamoff tailBytes = std::min(size, kLargestPageBytes);
    const std::string tail = bytesAt(in, size - tailBytes, tailBytes);
    const size_t lastPage = tail.rfind(kPageMark);
    if (rate == 0 || lastPage == tail.npos) return std::nullopt;
    return double(littleEndian(tail, lastPage + kSampleCountOffset, kSampleCountBytes)) / double(rate);
}

}  // namespace content
