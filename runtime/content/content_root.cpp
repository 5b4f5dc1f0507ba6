/*
 * Turns names and references into paths by working on their text; neither lookup checks that the
 * file exists.
 */
#include "runtime/content/content_root.h"

#include <algorithm>

namespace content {
namespace fs = std::filesystem;

ContentRoot::ContentRoot(const fs::path& dir) : dir_(fs::weakly_canonical(dir)) {}

std::optional<fs::path> ContentRoot::moduleFile(const std::string& modulePath) const {
    if (modulePath.empty() || modulePath.size() > 200) return std::nullopt;
    // No dot passes, so neither ".." nor an extension can be written in a module path.
    const bool plain = std::all_of(modulePath.begin(), modulePath.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/' || c == '-'; });
    if (!plain || modulePath.front() == '/' || modulePath.find("//") != std::string::npos) return std::nullopt;
    return dir_ / (modulePath + ".json");
}

std::optional<fs::path> ContentRoot::resolve(const fs::path& referringFile, const std::string& ref) const {
    if (ref.empty() || ref.find('\0') != std::string::npos) return std::nullopt;
    fs::path p = ref.front() == '/' ? dir_ / ref.substr(1) : referringFile.parent_path() / ref;
    // The dots are folded before the comparison, so from a file in the folder "a", "../x" stays
    // inside, while "../../x" gives a relative path that starts with ".." and is refused.
    p = p.lexically_normal();
    const auto rel = p.lexically_relative(dir_);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return p;
}

std::string ContentRoot::relative(const fs::path& file) const {
    const auto rel = file.lexically_normal().lexically_relative(dir_);
    return rel.empty() || *rel.begin() == ".." ? file.string() : rel.string();
}

}  // namespace content
