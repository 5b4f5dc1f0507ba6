#pragma once
#include <optional>
#include <string>

namespace content {
// Length in seconds of an Ogg Vorbis file, read from its headers and last
// page; nullopt when the file is not Ogg Vorbis.
std::optional<double> oggVorbisSeconds(const std::string& file);
}  // namespace content
