#include "runtime/core/library.h"

#include "runtime/core/button.h"
#include "runtime/core/clip.h"
#include "runtime/core/shape.h"

namespace rt {
namespace {

void applyItem(DisplayObject& obj, const PlacedItem& item) {
    obj.setName(item.name);
    obj.place(item);
    if (auto* shape = dynamic_cast<ShapeObject*>(&obj)) shape->setGeometry(shape->geometryPtr(), item.drawn);
}

}  // namespace

const SymbolDef* Library::symbol(const std::string& name) const {
    if (auto it = symbols_.find(name); it != symbols_.end()) return it->second.get();
    for (const auto& lib : imports_)
        if (const SymbolDef* s = lib->symbol(name)) return s;
    return nullptr;
}

const Library* Library::definerOf(const std::string& symbolName) const {
    if (symbols_.contains(symbolName)) return this;
    for (const auto& lib : imports_)
        if (const Library* definer = lib->definerOf(symbolName)) return definer;
    return nullptr;
}

std::shared_ptr<const SoundAsset> Library::sound(const std::string& name) const {
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
    for (const auto& lib : imports_)
        if (auto s = lib->sound(name)) return s;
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
    auto own = symbols_.find(symbolName);
    if (own == symbols_.end()) {
        for (const auto& lib : imports_)
            if (lib->symbol(symbolName)) return lib->instantiate(symbolName);
        return nullptr;
    }
    const SymbolDef* def = own->second.get();
    ObjectPtr obj;
    switch (def->kind) {
        case SymbolKind::Clip: {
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
