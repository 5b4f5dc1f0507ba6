/*
 * Walks down from one symbol and collects the texts, picture files and sound files it can reach.
 * addSymbol() and addItems() call each other, through all keyframes of a clip and all four states
 * of a button, until nothing new turns up.
 */
#include "tools/check_content/contents.h"

namespace check {

void Contents::addSymbol(const rt::Library& from, const std::string& name) {
    // A symbol may come from another library than the one it was reached through. The names inside
    // it are followed in the library that defines it, where the same name can mean something else.
    const rt::Library* library = from.definerOf(name);
    const rt::SymbolDef* symbol = from.symbol(name);
    // An unknown name is passed over. A definition is entered once, known by its address, which
    // also ends the walk if clips contain each other.
    if (!symbol || !seen_.insert(symbol).second) return;
    switch (symbol->kind) {
        case rt::SymbolKind::Clip:
            for (const auto& layer : symbol->timeline->layers)
                for (const auto& keyframe : layer.keyframes) addItems(*library, keyframe.items);
            for (const auto& [frame, sounds] : symbol->timeline->sounds)
                for (const auto& sound : sounds) addSound(*library, sound);
            break;
        case rt::SymbolKind::Button:
            for (const auto* state :
                 {&symbol->button.up, &symbol->button.over, &symbol->button.down, &symbol->button.hit})
                addItems(*library, *state);
            addSound(*library, symbol->button.overSound);
            addSound(*library, symbol->button.downSound);
            break;
        case rt::SymbolKind::Picture: pictureFiles_.insert(symbol->picture->file()); break;
        case rt::SymbolKind::Text: texts_.push_back({symbol, library}); break;
        case rt::SymbolKind::Shape: break;
    }
}

void Contents::addItems(const rt::Library& library, const std::vector<rt::PlacedItem>& items) {
    for (const auto& item : items) addSymbol(library, item.symbol);
}

void Contents::addSound(const rt::Library& library, const std::string& name) {
    // A name without a sound in this library adds nothing.
    if (const auto sound = library.sound(name)) soundFiles_.insert(sound->file);
}

}  // namespace check
