#pragma once
// Everything that a symbol can ever show or play: over all its frames and button states, at any depth.
#include <set>
#include <string>

#include "runtime/core/library.h"

namespace check {

class Contents {
public:
    // A symbol with the library that defines it, in which the names inside it are looked up.
    struct Symbol {
        const rt::SymbolDef* definition;
        const rt::Library* library;
    };

    Contents(const rt::Library& library, const std::string& symbol) { addSymbol(library, symbol); }

    const std::vector<Symbol>& texts() const { return texts_; }
    const std::set<std::string>& pictureFiles() const { return pictureFiles_; }
    const std::set<std::string>& soundFiles() const { return soundFiles_; }

private:
    void addSymbol(const rt::Library& from, const std::string& name);
    void addItems(const rt::Library& library, const std::vector<rt::PlacedItem>& items);
    void addSound(const rt::Library& library, const std::string& name);

    std::set<const rt::SymbolDef*> seen_;
    std::vector<Symbol> texts_;
    std::set<std::string> pictureFiles_;
    std::set<std::string> soundFiles_;
};

}  // namespace check
