#pragma once
// Measures what an instance of a symbol would grow to, without building one.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/library.h"

namespace content {

class SymbolExtents {
public:
    struct Fault {
        const rt::SymbolDef* symbol;
        std::string why;
    };
    // What keeps the symbol from being built: it, or one inside it, holds itself or outgrows a limit. Every name
    // that the symbols use must be known. Not to be called again after a fault.
    std::optional<Fault> check(const rt::Library& library, const std::string& name);

private:
    struct Extent {
        int depth = 0;
        size_t objects = 0, segments = 0;
        void addBeside(const Extent& other);
        void growTo(const Extent& other);
    };
    Extent ofSymbol(const rt::Library& user, const std::string& name);
    Extent ofContents(const rt::Library& library, const rt::SymbolDef& symbol);
    Extent ofTimeline(const rt::Library& library, const rt::TimelineDef& timeline);
    Extent ofItems(const rt::Library& library, const std::vector<rt::PlacedItem>& items);

    std::unordered_map<const rt::SymbolDef*, Extent> known_;
    std::vector<const rt::SymbolDef*> open_;  // being measured, outermost first
};

}  // namespace content
