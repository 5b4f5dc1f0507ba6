#pragma once
// Where the installed program finds its content: beside its own binary.
#include <filesystem>

namespace platform {

// The running executable, read from /proc/self/exe.
std::filesystem::path executablePath();
// <exe dir>/../share/pinyin-course/content
std::filesystem::path installedContentDir();

}  // namespace platform
