/*
 * Finds the content directory from the program's own location, so a program in /opt/x/bin gets
 * /opt/x/share/pinyin-course/content.
 */
#include "runtime/platform/install_paths.h"

#include <system_error>

namespace platform {

std::filesystem::path executablePath() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

std::filesystem::path installedContentDir() {
    return (executablePath().parent_path() / ".." / "share" / "pinyin-course" / "content").lexically_normal();
}

}  // namespace platform
