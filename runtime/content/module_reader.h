#pragma once
// Reads module files (JSON) and the libraries, pictures and sounds they refer to. Any thread may call it; reads take
// turns.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/content/content_error.h"
#include "runtime/content/content_root.h"
#include "runtime/content/file_cache.h"
#include "runtime/core/library.h"
#include "runtime/core/loader_slot.h"

namespace content {

class Value;
struct References;

class ModuleReader {
public:
    // Besides those in use, so many of the most recent stay parsed: enough for the pages of a lesson.
    static constexpr size_t kKeptLibraries = 12;
    static constexpr size_t kKeptPictures = 40;

    explicit ModuleReader(ContentRoot root) : root_(std::move(root)) {}
    const ContentRoot& root() const { return root_; }

    // The module at a host path, or the reason it cannot be had. Never throws.
    rt::LoadOutcome read(const std::string& modulePath);
    // Forms that throw ContentError, for the checker and the tests.
    std::shared_ptr<const rt::ContentModule> readModuleFile(const std::filesystem::path& file,
                                                            const std::string& modulePath);
    std::shared_ptr<const rt::Library> readLibraryFile(const std::filesystem::path& file);

private:
    // The files being read, each imported by the one before it.
    using ImportChain = std::vector<std::filesystem::path>;

    std::shared_ptr<const rt::Library> lastLibraryOf(const ImportChain& chain);
    References referencesOfLast(const ImportChain& chain);
    std::shared_ptr<const rt::Library> imported(ImportChain chain, Value reference);
    std::shared_ptr<const rt::PictureAsset> picture(const std::filesystem::path& from, Value reference);
    rt::SoundAsset sound(const std::filesystem::path& from, Value reference) const;
    std::filesystem::path resolve(const std::filesystem::path& from, Value reference) const;

    ContentRoot root_;
    std::mutex mutex_;
    FileCache<rt::Library> libraries_{kKeptLibraries};
    FileCache<rt::PictureAsset> pictures_{kKeptPictures};
};

}  // namespace content
