#pragma once
// Builds the library of one module or library file: its imports, sounds and symbols.
#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/content/timeline_reader.h"
#include "runtime/core/library.h"

namespace content {

// How a file gets at the files it refers to. Each fails at the reference when the file cannot be had.
struct References {
    std::function<std::shared_ptr<const rt::Library>(Value reference)> library;
    std::function<std::shared_ptr<const rt::PictureAsset>(Value reference)> picture;
    std::function<rt::SoundAsset(Value reference)> sound;
};

class LibraryBuilder : private TimelineContext {
public:
    // Reads the `imports`, `sounds` and `symbols` of the document.
    LibraryBuilder(Value document, References references);
    // Reads a module's root, a timeline or the name of a symbol, and returns the symbol's name.
    std::string addRoot(Value root);
    // Checks what can only be checked once everything is read.
    std::shared_ptr<const rt::Library> finish();

private:
    std::vector<rt::PlacedItem> readItems(Value list) override;
    std::string readSoundName(Value name) override;
    std::string readSymbolName(Value name);
    rt::PlacedItem readItem(Value item);
    rt::ButtonDef readButton(Value button);
    rt::SymbolDef readSymbol(Value holder);
    void addSound(const std::string& name, Value sound);
    void addSymbol(const std::string& name, rt::SymbolDef symbol, Value source);

    References references_;
    std::shared_ptr<rt::Library> library_ = std::make_shared<rt::Library>();
    std::vector<std::pair<const rt::SymbolDef*, Value>> sources_;  // inner symbols first
    std::vector<Value> symbolNames_, soundNames_;
    size_t segments_ = 0;
};

}  // namespace content
