#pragma once
// The fonts shipped with the content: loaded by file into fontconfig, so text
// looks the same whatever the machine has installed.
#include <filesystem>
#include <string>

namespace render {

// Adds every font file in `dir` to fontconfig and makes Pango see them. Call
// before the first text is drawn; calling again adds what is new. Returns
// the number of files added.
int loadFonts(const std::filesystem::path& dir);

// The installed family behind a family name used in module files.
std::string fontFamilyFor(const std::string& layoutFamily);

}  // namespace render
