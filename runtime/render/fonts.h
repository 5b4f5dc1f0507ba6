#pragma once
// The fonts shipped with the content: loaded by file into fontconfig, so text
// looks the same whatever the machine has installed.
#include <filesystem>
#include <string>

namespace render {

// Makes the files in `dir` the only fonts of the process, which also spares it the reading of the system's. Call
// before making a Renderer or a TextOutliner.
void loadFonts(const std::filesystem::path& dir);

// The installed family behind a family name used in module files.
std::string fontFamilyFor(const std::string& layoutFamily);

}  // namespace render
