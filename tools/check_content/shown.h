#pragma once
// What of a built page can be seen.
#include <functional>

#include "runtime/core/stage.h"

namespace check {

inline constexpr rt::Rect kStageBox{0, 0, rt::Stage::kWidth, rt::Stage::kHeight};

// To within a pixel.
inline bool liesWithin(const rt::Rect& box, const rt::Rect& room) {
    const rt::Rect lenient = room.inflated(1);
    return box.empty() || (lenient.contains({box.left, box.top}) && lenient.contains({box.right, box.bottom}));
}

// Neither hidden, wholly transparent nor a mask, by its own settings.
inline bool shows(const rt::DisplayObject& object) {
    return object.visible() && object.alpha() > 0 && !object.isMask();
}

// Visits the object and all that shows inside it, bottom to top.
inline void forEachShown(const rt::DisplayObject& object, const std::function<void(const rt::DisplayObject&)>& visit) {
    visit(object);
    if (const auto* container = dynamic_cast<const rt::Container*>(&object))
        for (const auto& child : container->children())
            if (shows(*child)) forEachShown(*child, visit);
}

}  // namespace check
