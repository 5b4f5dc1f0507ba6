/*
 * Resolves symbol and sound names, looking at the library's own entries first and then at its
 * imports in order, and builds display objects from the symbols. Imports are flattened as they are
 * added, so a lookup goes one level deep, and what an imported library imports afterwards is not
 * picked up. Building moves to the defining library, and the placement is applied to the finished
 * object.
 */
#include "runtime/core/library.h"

#include "runtime/core/button.h"
#include "runtime/core/clip.h"
#include "runtime/core/shape.h"

namespace rt {
namespace {

void applyItem(DisplayObject& obj, const PlacedItem& item) {
    obj.setName(item.name);
    obj.place(item);
    // Shapes alone take the item's drawn value; their geometry is passed back unchanged.
    if (auto* shape = dynamic_cast<ShapeObject*>(&obj)) shape->setGeometry(shape->geometryPtr(), item.drawn);
}

}  // namespace

void Library::addImport(const std::shared_ptr<const Library>& lib) {
    // A library reached by two routes keeps its first place in the lookup order.
    if (std::ranges::find(imports_, lib) != imports_.end()) return;
    imports_.push_back(lib);
    // Depth first: adding X, which imports Y and Z, gives X, Y, Z.
    for (const auto& inner : lib->imports_) addImport(inner);
}

const Library* Library::definerOf(const std::string& symbolName) const {
    if (symbols_.contains(symbolName)) return this;
    for (const auto& lib : imports_)
        if (lib->symbols_.contains(symbolName)) return lib.get();
    return nullptr;
}

const SymbolDef* Library::symbol(const std::string& name) const {
    const Library* definer = definerOf(name);
    return definer ? definer->symbols_.at(name).get() : nullptr;
}

std::shared_ptr<const SoundAsset> Library::sound(const std::string& name) const {
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
    for (const auto& lib : imports_)
        if (auto it = lib->sounds_.find(name); it != lib->sounds_.end()) return it->second;
    return nullptr;
}

ObjectPtr Library::instantiate(const PlacedItem& item) const {
    ObjectPtr obj = instantiate(item.symbol);
    if (obj) applyItem(*obj, item);
    return obj;
}

ObjectPtr Library::instantiate(const std::string& symbolName) const {
    // An imported symbol is built by the library that defines it, so that the
    // names inside it mean what they mean there, not what the importer calls so.
    const Library* definer = definerOf(symbolName);
    // Past this line the symbol is one of this library's own, so def cannot be null.
    if (definer != this) return definer ? definer->instantiate(symbolName) : nullptr;
    const SymbolDef* def = symbol(symbolName);
    ObjectPtr obj;
    switch (def->kind) {
        case SymbolKind::Clip: {
            // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this
            // library.
            auto clip = std::make_shared<Clip>(def->timeline, shared_from_this());
            clip->setSymbolName(def->name);
            clip->enterFrame(1);
            obj = clip;
            break;
        }
        case SymbolKind::Button: obj = std::make_shared<Button>(def->button, shared_from_this()); break;
        case SymbolKind::Shape: obj = std::make_shared<ShapeObject>(def->shape); break;
        case SymbolKind::Picture: obj = std::make_shared<PictureObject>(def->picture, def->width, def->height); break;
        case SymbolKind::Text: {
            auto tf = std::make_shared<TextField>();
            tf->setStyle(def->text.style);
            tf->setAlign(def->text.align);
            tf->setOnBaseline(def->text.baseline);
            tf->setSize(def->text.width, def->text.height);
            // Runs win over plain text when a definition has both.
            if (!def->text.runs.empty())
                tf->setRuns(def->text.runs);
            else
                tf->setText(def->text.text);
            obj = tf;
            break;
        }
    }
    obj->setSymbolName(def->name);
    return obj;
}

}  // namespace rt
