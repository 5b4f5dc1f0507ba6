/*
 * Turns JSON module and library files into shared, read-only content. Each way in ends up handing
 * a LibraryBuilder the parsed document and three callbacks, through which the builder comes back
 * for imports, pictures and sounds. An import takes the same path again with a longer chain of
 * files, which is how loops and overlong chains are noticed. Libraries and pictures pass through
 * caches keyed by path. Faults travel up as exceptions, and read turns them into text.
 */
#include "runtime/content/module_reader.h"

#include <algorithm>

#include "runtime/content/library_builder.h"
#include "runtime/content/ogg_info.h"
#include "runtime/content/svg_picture.h"

namespace content {
namespace fs = std::filesystem;
namespace {

void expectFormat(Value document, const std::string& expected) {
    const Value format = document.required("format");
    if (format.text() != expected) format.fail("expected \"" + expected + "\"");
}

// The error_code overload does not throw, which read relies on because it asks before its try
// block. A path that cannot be examined counts as no file.
bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

rt::LoadOutcome ModuleReader::read(const std::string& modulePath) {
    const auto file = root_.moduleFile(modulePath);
    if (!file) return "not a module path: \"" + modulePath + "\"";
    if (!isFile(*file)) return "no module at \"" + modulePath + "\"";
    try {
        return readModuleFile(*file, modulePath);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

std::shared_ptr<const rt::ContentModule> ModuleReader::readModuleFile(const fs::path& file,
                                                                      const std::string& modulePath) {
    // Held for the whole read, since the callbacks reach both caches. The mutex is not recursive:
    // nothing called from here may enter readModuleFile or readLibraryFile again.
    const std::lock_guard lock(mutex_);
    const JsonFile json(file, root_.relative(file));
    const Value document = json.top();
    expectFormat(document, "pinyin-module/1");
    document.allowOnly({"format", "family", "variant", "imports", "sounds", "symbols", "root", "notes"});

    auto module = std::make_shared<rt::ContentModule>();
    module->path = modulePath;
    if (const auto family = document.find("family")) module->family = family->name();
    if (const auto variant = document.find("variant")) module->variant = variant->integer(0, limit::kVariant);
    LibraryBuilder builder(document, referencesOfLast({file}));
    const Value root = document.required("root");
    module->root = builder.addRoot(root);
    module->library = builder.finish();
    // The kind is looked up in the finished library, so this check has to follow finish().
    if (module->library->symbol(module->root)->kind != rt::SymbolKind::Clip) root.fail("the root must be a clip");
    return module;
}

std::shared_ptr<const rt::Library> ModuleReader::readLibraryFile(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    // Normalised by text alone, so that "a/../b.json" and "b.json" share one cache key.
    return lastLibraryOf({file.lexically_normal()});
}

std::shared_ptr<const rt::Library> ModuleReader::lastLibraryOf(const ImportChain& chain) {
    return libraries_.get(chain.back(), [&] {
        const JsonFile json(chain.back(), root_.relative(chain.back()));
        expectFormat(json.top(), "pinyin-library/1");
        json.top().allowOnly({"format", "imports", "sounds", "symbols", "notes"});
        return LibraryBuilder(json.top(), referencesOfLast(chain)).finish();
    });
}

// The chain and the path are captured by value: readModuleFile passes a temporary chain that is
// gone before its builder runs. The callbacks also hold this, so the reader must outlive them.
References ModuleReader::referencesOfLast(const ImportChain& chain) {
    return {
        .library = [this, chain](Value reference) { return imported(chain, reference); },
        .picture = [this, file = chain.back()](Value reference) { return picture(file, reference); },
        .sound = [this, file = chain.back()](Value reference) { return sound(file, reference); },
    };
}

std::shared_ptr<const rt::Library> ModuleReader::imported(ImportChain chain, Value reference) {
    const fs::path file = resolve(chain.back(), reference);
    // Comes before the cache is asked, or a loop such as A, B, A would request a library that is
    // still being built.
    if (std::ranges::find(chain, file) != chain.end()) reference.fail("the library imports itself");
    // The chain also holds the file that began the read. With a limit of 64, a module can have 64
    // libraries in a row below it; the last of them may not import another.
    if (chain.size() > limit::kLibraries)
        reference.fail("more than " + std::to_string(limit::kLibraries) + " libraries in a row");
    chain.push_back(file);
    return lastLibraryOf(chain);
}

std::shared_ptr<const rt::PictureAsset> ModuleReader::picture(const fs::path& from, Value reference) {
    const fs::path file = resolve(from, reference);
    try {
        return pictures_.get(file, [&] { return std::make_shared<SvgPicture>(file.string()); });
    } catch (const std::runtime_error& e) {
        // Reported again at the reference, so the message leads to the file that names the
        // picture. resolve stays outside the try and keeps its own wording.
        reference.fail("bad picture \"" + reference.text() + "\": " + e.what());
    }
}

rt::SoundAsset ModuleReader::sound(const fs::path& from, Value reference) const {
    rt::SoundAsset asset;
    asset.file = resolve(from, reference).string();
    const auto seconds = oggVorbisSeconds(asset.file);
    if (!seconds) reference.fail("not an Ogg Vorbis file");
    if (*seconds > limit::kSoundSeconds)
        reference.fail("longer than " + std::to_string(limit::kSoundSeconds) + " seconds");
    asset.seconds = *seconds;
    return asset;
}

fs::path ModuleReader::resolve(const fs::path& from, Value reference) const {
    const auto file = root_.resolve(from, reference.name());
    if (!file) reference.fail("\"" + reference.text() + "\" lies outside the content folder");
    if (!isFile(*file)) reference.fail("missing file \"" + reference.text() + "\"");
    return *file;
}

}  // namespace content
