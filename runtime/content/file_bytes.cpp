/*
 * Reads a whole file into a string, measuring it first so that nothing is allocated for one over
 * the limit.
 */
#include "runtime/content/file_bytes.h"

#include <fstream>
#include <stdexcept>

namespace content {

std::string fileBytes(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error("cannot open the file");
    if (size > maxBytes) throw std::runtime_error("larger than " + std::to_string(maxBytes) + " bytes");
    std::string bytes(size, '\0');
    // A file that cannot be opened, or has shrunk since it was measured, fails here too.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::runtime_error("cannot read the file");
    return bytes;
}

}  // namespace content
