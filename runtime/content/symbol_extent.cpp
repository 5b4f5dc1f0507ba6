/*
 * Measures how deep a symbol nests and how many objects and segments one instance could hold at
 * once, refusing it at the first limit passed. The walk goes from a symbol to its contents, to the
 * items placed there and back to their symbols. Finished results are kept in known_, so a symbol
 * used many times is measured once, while open_ holds the path now being walked. Faults travel as
 * exceptions up to check, which returns them as values.
 */
#include "runtime/content/symbol_extent.h"

#include <algorithm>

#include "runtime/content/reader_limits.h"
#include "runtime/content/shape_reader.h"
#include "runtime/content/text_reader.h"

namespace content {

// For things shown together: the counts add up, but depth is the deeper of the two.
void SymbolExtents::Extent::addBeside(const Extent& other) {
    depth = std::max(depth, other.depth);
    objects += other.objects;
    segments += other.segments;
}

// For things that take turns: each count keeps its own maximum, so 5 objects and 10 segments grown
// to 3 and 40 give 5 and 40.
void SymbolExtents::Extent::growTo(const Extent& other) {
    depth = std::max(depth, other.depth);
    objects = std::max(objects, other.objects);
    segments = std::max(segments, other.segments);
}

std::optional<SymbolExtents::Fault> SymbolExtents::check(const rt::Library& library, const std::string& name) {
    try {
        ofSymbol(library, name);
        return std::nullopt;
    } catch (const Fault& fault) {
        // The throw skipped the pop in ofSymbol, so open_ still holds the path; another check
        // would take those symbols for a cycle.
        return fault;
    }
}

SymbolExtents::Extent SymbolExtents::ofSymbol(const rt::Library& user, const std::string& name) {
    // The contents are looked up from the library that defines the symbol, which need not be the
    // one that uses it. The result is dereferenced unchecked, hence the rule that names must be
    // known.
    const rt::Library& library = *user.definerOf(name);
    const rt::SymbolDef* symbol = library.symbol(name);
    if (const auto found = known_.find(symbol); found != known_.end()) return found->second;
    if (std::ranges::find(open_, symbol) != open_.end()) throw Fault{symbol, "the symbol contains itself"};

    open_.push_back(symbol);
    const auto tooDeep = [&] {
        return Fault{open_.front(), "symbols nested more than " + std::to_string(limit::kSymbolDepth) + " deep"};
    };
    // Tested on the way down too, before the recursion goes further, which bounds the call stack.
    if (open_.size() > limit::kSymbolDepth) throw tooDeep();
    Extent extent = ofContents(library, *symbol);
    ++extent.objects;
    // Catches depth that open_ does not show: a child taken from known_ may already be at the
    // limit, and this symbol adds one.
    if (++extent.depth > limit::kSymbolDepth) throw tooDeep();
    if (extent.objects > limit::kObjectsAtOnce)
        throw Fault{symbol, "holds more than " + std::to_string(limit::kObjectsAtOnce) + " objects at once"};
    if (extent.segments > limit::kSegmentsAtOnce)
        throw Fault{symbol, "draws more than " + std::to_string(limit::kSegmentsAtOnce) + " segments at once"};
    open_.pop_back();
    return known_[symbol] = extent;
}

SymbolExtents::Extent SymbolExtents::ofContents(const rt::Library& library, const rt::SymbolDef& symbol) {
    Extent extent;
    switch (symbol.kind) {
        case rt::SymbolKind::Shape: extent.segments = segmentCount(*symbol.shape); break;
        case rt::SymbolKind::Picture: extent.segments = limit::kSegmentsPerPicture; break;
        case rt::SymbolKind::Text: extent.segments = limit::kSegmentsPerCharacter * characterCount(symbol.text); break;
        case rt::SymbolKind::Button: {
            const rt::ButtonDef& button = symbol.button;
            for (const auto* state : {&button.up, &button.over, &button.down}) extent.growTo(ofItems(library, *state));
            // The hit area exists beside whichever state is shown. With 4 objects in up, 6 in
            // over, 2 in down and no hit, the sum is 6 + 4 = 10.
            extent.addBeside(ofItems(library, button.hit.empty() ? button.up : button.hit));
            break;
        }
        case rt::SymbolKind::Clip: extent = ofTimeline(library, *symbol.timeline); break;
    }
    return extent;
}

// Layers that take turns, as the acts of an animation do, must not add up: this follows the frames.
SymbolExtents::Extent SymbolExtents::ofTimeline(const rt::Library& library, const rt::TimelineDef& timeline) {
    struct Change {
        Extent coming, going;
    };
    std::map<int, Change> changes;
    for (const rt::TimelineLayer& layer : timeline.layers)
        for (const rt::Keyframe& key : layer.keyframes) {
            const Extent placed = ofItems(library, key.items);
            changes[key.start].coming.addBeside(placed);
            changes[key.end()].going.addBeside(placed);
        }
    Extent shown, fullest;
    for (const auto& [frame, change] : changes) {
        // With 5 objects on frames 1 to 9 and 3 from frame 10, the count at 10 goes 5 + 3 - 5 = 3,
        // so the fullest stays 5, not 8. Depth is not taken back, since only its maximum matters.
        shown.addBeside(change.coming);
        shown.objects -= change.going.objects;
        shown.segments -= change.going.segments;
        fullest.growTo(shown);
    }
    return fullest;
}

SymbolExtents::Extent SymbolExtents::ofItems(const rt::Library& library, const std::vector<rt::PlacedItem>& items) {
    Extent extent;
    for (const rt::PlacedItem& item : items) extent.addBeside(ofSymbol(library, item.symbol));
    return extent;
}

}  // namespace content
