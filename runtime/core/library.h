#pragma once
// A module's library: the symbols its timelines place and the sounds it plays.
// Libraries shared by several modules are imported: lookups fall back to them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/display_object.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_field.h"
#include "runtime/core/timeline.h"

namespace rt {

enum class SymbolKind { Clip, Button, Shape, Picture, Text };

struct ButtonDef {
    std::vector<PlacedItem> up, over, down, hit;
    std::string overSound, downSound;  // "" for none
    bool hand = true;
};

struct TextDef {
    TextStyle style;
    std::vector<TextRun> runs;  // rich text; empty for a plain field
    std::string text;           // plain field's text
    TextAlign align = TextAlign::Left;
    double width = 100, height = 40;
    bool baseline = false;
};

struct SymbolDef {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::shared_ptr<const TimelineDef> timeline;  // Clip
    ButtonDef button;                             // Button
    std::shared_ptr<const ShapeGeometry> shape;   // Shape
    std::shared_ptr<const PictureAsset> picture;  // Picture
    double width = 0, height = 0;                 // Picture: drawn size
    TextDef text;                                 // Text
};

struct SoundAsset {
    std::string name;
    std::string file;  // absolute path of the Ogg file
    double seconds = 0;
    bool speech = false;  // starting it ends the speech before it
};

class Library : public std::enable_shared_from_this<Library> {
public:
    void addSymbol(std::shared_ptr<const SymbolDef> s) { symbols_[s->name] = std::move(s); }
    void addSound(std::shared_ptr<const SoundAsset> s) { sounds_[s->name] = std::move(s); }
    // Also imports what `lib` imports.
    void addImport(const std::shared_ptr<const Library>& lib);
    size_t importCount() const { return imports_.size(); }

    const SymbolDef* symbol(const std::string& name) const;
    // This library or the import that defines the symbol, and so gives the names inside it their meaning.
    const Library* definerOf(const std::string& symbolName) const;
    std::shared_ptr<const SoundAsset> sound(const std::string& name) const;

    // Builds an instance of the symbol; a clip is built at its frame 1, whose
    // script runs once it is on a stage. Returns nullptr for an unknown symbol.
    ObjectPtr instantiate(const std::string& symbolName) const;
    ObjectPtr instantiate(const PlacedItem& item) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const SymbolDef>> symbols_;
    std::unordered_map<std::string, std::shared_ptr<const SoundAsset>> sounds_;
    std::vector<std::shared_ptr<const Library>> imports_;  // direct or not, each once, in the order of lookup
};

// One loadable module as read from its file.
struct ContentModule {
    std::string path;    // as requested, e.g. "Menu/lession5/jy1"
    std::string family;  // the code that runs it; "" for none
    int variant = 0;     // the row of the family's table it runs (rows.h)
    std::string root;    // symbol of its root timeline
    std::shared_ptr<const Library> library;
};

}  // namespace rt
