#pragma once
// Reads module files (JSON) and the symbol libraries they import.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "runtime/content/content_root.h"
#include "runtime/core/library.h"
#include "runtime/core/loader_slot.h"

namespace content {

// What is wrong, and where: the file, the place in it (a JSON pointer), and why.
struct ContentError : std::runtime_error {
    ContentError(std::string f, std::string w, std::string why)
        : std::runtime_error(f + ": " + (w.empty() ? std::string() : w + ": ") + why),
          file(std::move(f)),
          where(std::move(w)),
          reason(std::move(why)) {}
    std::string file, where, reason;
};

class ModuleReader {
public:
    explicit ModuleReader(ContentRoot root) : root_(std::move(root)) {}
    const ContentRoot& root() const { return root_; }

    // The module at a host path, or the reason it cannot be had. Never throws.
    rt::LoadOutcome read(const std::string& modulePath);
    // Throwing forms, for the checker and the tests.
    std::shared_ptr<const rt::ModuleDefinition> readModuleFile(const std::filesystem::path& file,
                                                               const std::string& modulePath);
    std::shared_ptr<const rt::Library> readLibraryFile(const std::filesystem::path& file);

private:
    ContentRoot root_;
    std::mutex mutex_;  // reads may run on a worker thread
    std::map<std::filesystem::path, std::shared_ptr<const rt::Library>> libraries_;
    std::mutex picturesMutex_;  // apart from mutex_, which must not be held while a library reads its pictures
    std::map<std::filesystem::path, std::shared_ptr<const rt::PictureAsset>> pictures_;
    friend class FileParser;
};

}  // namespace content
