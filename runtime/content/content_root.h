#pragma once
// The content folder and the safe mapping of module paths and asset
// references onto files inside it.
#include <filesystem>
#include <optional>
#include <string>

namespace content {

class ContentRoot {
public:
    explicit ContentRoot(const std::filesystem::path& dir);
    const std::filesystem::path& dir() const { return dir_; }

    // A module path as the host writes it ("face", "Menu/lession5/jy1") to its
    // file; nullopt for a path that is not a plain module path.
    std::optional<std::filesystem::path> moduleFile(const std::string& modulePath) const;
    // An asset reference written in a file: "/x" from the content folder,
    // anything else from the referring file's folder. nullopt when it would
    // leave the content folder.
    std::optional<std::filesystem::path> resolve(const std::filesystem::path& referringFile,
                                                 const std::string& ref) const;
    // The path of a file relative to the content folder, for messages.
    std::string relative(const std::filesystem::path& file) const;

private:
    std::filesystem::path dir_;
};

}  // namespace content
