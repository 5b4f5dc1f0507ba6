/*
 * Turns objects of the display tree into what contracts ask about: a readable path, texts,
 * pictures and sounds. Paths are built by climbing from the object, while get and has search
 * downwards from it. Texts and pictures come from what shows at the moment, but sounds come from
 * the library's definitions, whatever frame is showing. A missing instance or a wrong type throws
 * a Violation, which ends the contract.
 */
#include "tools/check_content/instance.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/core/clip.h"
#include "runtime/testing/player.h"
#include "tools/check_content/contents.h"
#include "tools/check_content/shown.h"

namespace check {
namespace {

std::string stemOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

std::string pathOf(const rt::DisplayObject& object) {
    std::string path;
    for (const rt::DisplayObject* part = &object; part; part = part->parent()) {
        // The nearest clip with a script ends the path and adds no name, so names further out stay
        // away. For txt inside a3 the path grows from "txt" to "a3/txt".
        if (const auto* clip = dynamic_cast<const rt::Clip*>(part); clip && clip->script()) break;
        if (!part->name().empty()) path.insert(0, path.empty() ? part->name() : part->name() + "/");
    }
    return path;
}

}  // namespace

// Shares ownership of the object, which must therefore already be held by a shared pointer.
Instance::Instance(rt::DisplayObject& object) : object_(object.shared_from_this()), path_(pathOf(object)) {
    // The module's root sits in a slot and keeps its empty path. Any other object without one gets
    // a label such as "Card at 120, 80".
    const bool isRoot = object.parent() && object.parent()->kind() == rt::ObjectKind::Slot;
    if (path_.empty() && !isRoot)
        path_ = symbol() + " at " + std::to_string(std::lround(origin().x)) + ", " +
                std::to_string(std::lround(origin().y));
}

Instance Instance::get(const std::string& path) const {
    rt::DisplayObject* inner = testing_player::findPath(*object_, path);
    if (!inner) throw Violation(path_.empty() ? path : path_ + "/" + path, "missing");
    return Instance(*inner);
}

bool Instance::has(const std::string& path) const {
    return testing_player::findPath(*object_, path) != nullptr;
}

bool Instance::shown() const {
    for (const rt::DisplayObject* object = object_.get(); object; object = object->parent())
        if (!shows(*object)) return false;
    return true;
}

std::string Instance::text() const {
    const auto* field = dynamic_cast<const rt::TextField*>(object_.get());
    if (!field) throw Violation(path_, "expected a text field");
    return field->text();
}

Strings Instance::texts() const {
    Strings found;
    forEachShown(*object_, [&found](const rt::DisplayObject& object) {
        if (const auto* field = dynamic_cast<const rt::TextField*>(&object)) found.push_back(field->text());
    });
    return found;
}

Strings Instance::pictures() const {
    Strings found;
    forEachShown(*object_, [&found](const rt::DisplayObject& object) {
        if (const auto* picture = dynamic_cast<const rt::PictureObject*>(&object))
            found.push_back(stemOf(picture->asset().file()));
    });
    return found;
}

Strings Instance::sounds() const {
    // The symbol's name has its meaning in the library of the nearest clip.
    for (const rt::DisplayObject* object = object_.get(); object; object = object->parent()) {
        // The search starts with the object itself, so a clip uses its own library.
        const auto* clip = dynamic_cast<const rt::Clip*>(object);
        if (!clip) continue;
        const Contents contents(clip->library(), symbol());
        Strings found;
        for (const auto& file : contents.soundFiles()) found.push_back(stemOf(file));
        // Sorted so that contracts can compare the list whatever order the files came in.
        std::ranges::sort(found);
        return found;
    }
    return {};
}

}  // namespace check
