/*
 * Reads a file's imports, sounds and symbols into one library. The constructor comes first, then
 * addRoot() for a module, then finish(). Symbols nest: readSymbol() hands clips to the timeline
 * reader with this object as context, and that context and buttons lead back through readItems()
 * to readSymbol(). Names of symbols and sounds are only recorded on the way, and finish() looks
 * them up once everything is in the library.
 */
#include "runtime/content/library_builder.h"

#include <algorithm>

#include "runtime/content/path_data.h"
#include "runtime/content/shape_reader.h"
#include "runtime/content/symbol_extent.h"
#include "runtime/content/text_reader.h"

namespace content {
namespace {

// A field that is absent leaves the default already in `out`.
void readPlacement(Value item, rt::PlacedItem& out) {
    const auto read = [&](std::string_view key, double& number, double least, double most) {
        if (const auto value = item.find(key)) number = value->number(least, most);
    };
    read("x", out.x, -limit::kCoordinate, limit::kCoordinate);
    read("y", out.y, -limit::kCoordinate, limit::kCoordinate);
    read("rotation", out.rotation, -limit::kCoordinate, limit::kCoordinate);
    read("scale", out.scaleX, -limit::kScale, limit::kScale);
    // `scale` sets both axes before the single ones are read, so these override it: a scale of 2
    // with a scaleY of 3 gives 2 and 3.
    out.scaleY = out.scaleX;
    read("scaleX", out.scaleX, -limit::kScale, limit::kScale);
    read("scaleY", out.scaleY, -limit::kScale, limit::kScale);
    read("alpha", out.alpha, 0, 1);
    read("drawn", out.drawn, 0, 1);
    if (const auto visible = item.find("visible")) out.visible = visible->boolean();
    if (const auto mouse = item.find("mouse")) out.mouseEnabled = mouse->boolean();
    if (const auto hand = item.find("hand")) out.buttonMode = hand->boolean();
}

rt::SymbolDef clipSymbol(rt::TimelineDef timeline) {
    rt::SymbolDef out;
    out.kind = rt::SymbolKind::Clip;
    out.timeline = std::make_shared<const rt::TimelineDef>(std::move(timeline));
    return out;
}

}  // namespace

LibraryBuilder::LibraryBuilder(Value document, References references) : references_(std::move(references)) {
    if (const auto imports = document.find("imports"))
        for (const Value& import : imports->elements(limit::kLibraries)) {
            library_->addImport(references_.library(import));
            // Checked after each import, so that the error points at the one that went over the
            // limit.
            if (library_->importCount() > limit::kLibraries)
                import.fail("more than " + std::to_string(limit::kLibraries) + " libraries in all");
        }
    if (const auto sounds = document.find("sounds"))
        for (const auto& [name, sound] : sounds->members()) addSound(name, sound);
    if (const auto symbols = document.find("symbols"))
        for (const auto& [name, symbol] : symbols->members()) {
            // The leading # is kept for names made here, "#root" and the numbered ones of
            // readItem(), so a written name cannot clash with them.
            if (name.empty() || name[0] == '#') symbol.fail("symbol names must not be empty or start with #");
            symbol.allowOnly({"clip", "button", "shape", "picture", "text", "width", "height"});
            addSymbol(name, readSymbol(symbol), symbol);
        }
}

std::string LibraryBuilder::addRoot(Value root) {
    if (root.isString()) return readSymbolName(root);
    addSymbol("#root", clipSymbol(readTimeline(root, *this)), root);
    return "#root";
}

std::shared_ptr<const rt::Library> LibraryBuilder::finish() {
    // Looking names up earlier would refuse a symbol that refers to one read after it.
    for (const Value& name : symbolNames_)
        if (!library_->symbol(name.text())) name.fail("unknown symbol \"" + name.text() + "\"");
    for (const Value& name : soundNames_)
        if (!library_->sound(name.text())) name.fail("unknown sound \"" + name.text() + "\"");
    SymbolExtents extents;
    for (const auto& [symbol, source] : sources_)
        if (const auto fault = extents.check(*library_, symbol->name)) {
            // The fault may lie in a symbol other than the one being checked. It is reported where
            // that symbol was written or, when this file did not define it, at the symbol whose
            // check found it.
            const auto culprit = std::ranges::find(sources_, fault->symbol, [](const auto& s) { return s.first; });
            (culprit == sources_.end() ? source : culprit->second).fail(fault->why);
        }
    return library_;
}

void LibraryBuilder::addSound(const std::string& name, Value sound) {
    // A sound is either a bare reference or an object with the reference in `file`.
    auto asset = std::make_shared<rt::SoundAsset>(references_.sound(sound.isObject() ? sound.required("file") : sound));
    asset->name = name;
    if (sound.isObject()) {
        sound.allowOnly({"file", "speech"});
        if (const auto speech = sound.find("speech")) asset->speech = speech->boolean();
    }
    library_->addSound(std::move(asset));
}

void LibraryBuilder::addSymbol(const std::string& name, rt::SymbolDef symbol, Value source) {
    symbol.name = name;
    auto shared = std::make_shared<const rt::SymbolDef>(std::move(symbol));
    // The pointer is taken before the move below empties `shared`. The length of this list also
    // numbers the unnamed symbols, so each added symbol must be entered here.
    sources_.emplace_back(shared.get(), source);
    library_->addSymbol(std::move(shared));
}

rt::SymbolDef LibraryBuilder::readSymbol(Value holder) {
    const auto kinds = {"clip", "button", "shape", "picture", "text"};
    // Counting first means that two kinds in one holder are an error instead of the first one
    // tested winning.
    if (std::ranges::count_if(kinds, [&](const char* kind) { return holder.find(kind).has_value(); }) != 1)
        holder.fail("expected exactly one of clip, button, shape, picture, text");
    if (const auto clip = holder.find("clip")) return clipSymbol(readTimeline(*clip, *this));
    rt::SymbolDef out;
    if (const auto button = holder.find("button")) {
        out.kind = rt::SymbolKind::Button;
        out.button = readButton(*button);
    } else if (const auto shape = holder.find("shape")) {
        out.kind = rt::SymbolKind::Shape;
        out.shape = std::make_shared<const rt::ShapeGeometry>(readShape(*shape));
        // The total runs over all shapes of the file, so many small shapes can reach the limit
        // together; the error falls on the shape that passes it.
        segments_ += segmentCount(*out.shape);
        if (segments_ > limit::kSegmentsPerFile) shape->fail(tooManySegments());
    } else if (const auto picture = holder.find("picture")) {
        out.kind = rt::SymbolKind::Picture;
        out.picture = references_.picture(*picture);
        const auto width = holder.find("width"), height = holder.find("height");
        // Each side falls back to the picture's own size separately, without keeping proportions:
        // a picture of 200 by 100 with only a width of 50 becomes 50 by 100.
        out.width = width ? width->number(0) : out.picture->width();
        out.height = height ? height->number(0) : out.picture->height();
    } else {
        out.kind = rt::SymbolKind::Text;
        out.text = readText(holder.required("text"));
    }
    return out;
}

rt::ButtonDef LibraryBuilder::readButton(Value button) {
    button.allowOnly({"up", "over", "down", "hit", "sounds", "hand"});
    rt::ButtonDef out;
    out.up = readItems(button.required("up"));
    // An empty list is refused like a missing one, while the other states may be left out and then
    // stay empty.
    if (out.up.empty()) button.required("up").fail("a button needs an up state");
    if (const auto over = button.find("over")) out.over = readItems(*over);
    if (const auto down = button.find("down")) out.down = readItems(*down);
    if (const auto hit = button.find("hit")) out.hit = readItems(*hit);
    if (const auto hand = button.find("hand")) out.hand = hand->boolean();
    if (const auto sounds = button.find("sounds")) {
        sounds->allowOnly({"over", "down"});
        if (const auto over = sounds->find("over")) out.overSound = readSoundName(*over);
        if (const auto down = sounds->find("down")) out.downSound = readSoundName(*down);
    }
    return out;
}

std::vector<rt::PlacedItem> LibraryBuilder::readItems(Value list) {
    std::vector<rt::PlacedItem> items;
    std::map<std::string, int> unnamed;
    for (const Value& element : list.elements(limit::kItems)) {
        rt::PlacedItem& item = items.emplace_back(readItem(element));
        // An id defaults to the name, or else to the symbol with a count kept for each symbol in
        // this list: two bare items of "star" become "star#0" and "star#1". An item with its own
        // id or name does not advance the count.
        if (item.id.empty())
            item.id = item.name.empty() ? item.symbol + "#" + std::to_string(unnamed[item.symbol]++) : item.name;
    }
    return items;
}

rt::PlacedItem LibraryBuilder::readItem(Value item) {
    item.allowOnly({"symbol", "clip",  "button", "shape",  "picture",  "text",  "width", "height",  "name",  "id",  "x",
                    "y",      "scale", "scaleX", "scaleY", "rotation", "alpha", "drawn", "visible", "mouse", "hand"});
    rt::PlacedItem out;
    if (const auto symbol = item.find("symbol")) {
        out.symbol = readSymbolName(*symbol);
    } else {
        rt::SymbolDef held = readSymbol(item);
        // An item that holds its content inline gets a symbol of its own. The number must be taken
        // after readSymbol(), which may add nested ones: with four symbols present, a clip holding
        // one inline shape makes the shape "#5" and itself "#6". Taken before, both would be "#5".
        out.symbol = "#" + std::to_string(sources_.size() + 1);
        addSymbol(out.symbol, std::move(held), item);
    }
    if (const auto name = item.find("name")) out.name = name->name();
    if (const auto id = item.find("id")) out.id = id->name();
    readPlacement(item, out);
    return out;
}

std::string LibraryBuilder::readSymbolName(Value name) {
    // Keeps the Value and not just its text, so that finish() can report an unknown name at the
    // place where it was written.
    return symbolNames_.emplace_back(name).name();
}

std::string LibraryBuilder::readSoundName(Value name) {
    return soundNames_.emplace_back(name).name();
}

}  // namespace content
