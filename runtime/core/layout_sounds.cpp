/*
 * Remembers the latest play of each sound name through a weak handle, so starting that name again
 * stops the earlier play first.
 */
#include "runtime/core/layout_sounds.h"

#include "runtime/core/clip.h"
#include "runtime/core/stage.h"

namespace rt {

void LayoutSounds::start(DisplayObject& source, const Library& library, const std::string& name) {
    Stage* stage = source.stage();
    auto sound = library.sound(name);
    if (!stage || !sound) return;
    if (auto earlier = plays_[name].lock()) earlier->stop();
    plays_[name] = stage->mixer().play(std::move(sound), owningModule(source));
}

}  // namespace rt
