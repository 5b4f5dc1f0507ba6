/*
 * Walks the display tree to advance clips, send ticks, find the object under the pointer and
 * decide whether more frames are needed. Clips queued by queueFrameScript() wait until
 * runFrameScripts() empties the queue, and posted notices wait for deliverNotices(). Scripts and
 * handlers may change the tree at any of these steps, so the walks that act on objects work from a
 * list and check that each is still on the stage.
 */
#include "runtime/core/stage.h"

#include <algorithm>

#include "runtime/core/module_script.h"

namespace rt {
namespace {

template <class Wanted>
void collect(DisplayObject& object, const Wanted& wanted, std::vector<ObjectPtr>& found) {
    if (wanted(object)) found.push_back(object.shared_from_this());
    if (const auto* container = dynamic_cast<Container*>(&object))
        for (const auto& child : container->children()) collect(*child, wanted, found);
}

// Parents before children. A copy, because what is done to one may change the tree.
template <class Wanted>
std::vector<ObjectPtr> allThat(DisplayObject& top, const Wanted& wanted) {
    std::vector<ObjectPtr> found;
    collect(top, wanted, found);
    return found;
}

bool isClip(const DisplayObject& object) {
    return object.kind() == ObjectKind::Clip;
}

bool ticks(const DisplayObject& object) {
    return object.listeners().has(EventType::Tick);
}

// A clip of one frame needs no frames, and neither does a hidden one that only loops. A hidden
// clip that does more than loop still counts, because its frames may have effects.
bool livesOnFrames(const DisplayObject& object) {
    if (ticks(object)) return true;
    if (isClip(object)) {
        const auto& clip = static_cast<const Clip&>(object);
        // Nobody can tell whether a hidden loop, like the loading indicator's, goes round.
        if (clip.isPlaying() && clip.totalFrames() > 1 && (clip.isShown() || !clip.onlyLoops())) return true;
    }
    const auto* container = dynamic_cast<const Container*>(&object);
    return container && std::ranges::any_of(container->children(), [](const auto& c) { return livesOnFrames(*c); });
}

struct Hit {
    bool drawing = false;             // something lies at the point
    DisplayObject* target = nullptr;  // nullptr for a drawing without pointer input of its own
};

// Masks are tested in stage coordinates, all else in the object's own. Children are tried from the
// top down: a shape without pointer input inside a mouse-enabled clip returns a drawing with no
// target, and the clip then takes the hit itself. If the clip is not mouse-enabled, the search
// goes on to the children below.
Hit hitAt(DisplayObject& object, Point inParent, Point onStage) {
    if (!object.visible() || object.isMask()) return {};
    const auto local = object.matrix().unapply(inParent);
    if (!local || !object.maskAdmits(onStage)) return {};
    const Hit itself = object.mouseEnabled() ? Hit{true, &object} : Hit{};
    const auto* container = dynamic_cast<Container*>(&object);
    // A button is hit as a whole, by its own hitContent(), so its children are not asked.
    if (container && object.kind() != ObjectKind::Button) {
        for (size_t i = container->numChildren(); i-- > 0;) {
            const Hit inside = hitAt(container->childAt(i), *local, onStage);
            if (!inside.drawing) continue;
            if (inside.target) return inside;
            if (itself.target) return itself;
        }
    }
    if (!object.hitContent(*local)) return {};
    return object.interactive() ? itself : Hit{true, nullptr};
}

bool awaitsModule(const DisplayObject& object) {
    if (const auto* slot = dynamic_cast<const LoaderSlot*>(&object)) return slot->state() == LoaderSlot::State::Loading;
    const auto* container = dynamic_cast<const Container*>(&object);
    return container &&
           std::ranges::any_of(container->children(), [](const auto& child) { return awaitsModule(*child); });
}

}  // namespace

Stage::Stage(Mixer& mixer, ModuleSource& modules, const FamilyTable& families, DebugOutput debugOutput)
    : Container(ObjectKind::Stage),
      mixer_(mixer),
      modules_(modules),
      families_(families),
      debugOutput_(std::move(debugOutput)) {}

DisplayObject* Stage::targetAt(Point p) {
    DisplayObject* target = hitAt(*this, p, p).target;
    return target ? target : this;
}

void Stage::advanceFrame() {
    for (const auto& clip : allThat(*this, isClip))
        if (clip->stage()) static_cast<Clip&>(*clip).advance();
    runFrameScripts();
    // Listed anew after the scripts, so that an object they added gets its tick in this same
    // frame.
    for (const auto& object : allThat(*this, ticks))
        if (object->stage()) object->notify(EventType::Tick);
}

bool Stage::isLoading() const {
    return awaitsModule(*this);
}

bool Stage::needsFrames() const {
    return livesOnFrames(*this);
}

void Stage::runFrameScripts() {
    // Scripts do not nest: what a nested call would have run is picked up by the loop already
    // running, which looks at the queue again after each script.
    if (std::exchange(runningScripts_, true)) return;
    while (!enteredClips_.empty()) {
        // The queue holds weak pointers, so a clip destroyed while it waited is passed over.
        const ObjectPtr clip = enteredClips_.front().lock();
        enteredClips_.pop_front();
        if (clip && clip->stage()) static_cast<Clip&>(*clip).runEnteredFrame();
    }
    runningScripts_ = false;
}

void Stage::deliverNotices() {
    // The queue is swapped out first, so a notice posted by another waits for the next delivery
    // and does not disturb this loop.
    for (const auto& notice : std::exchange(notices_, {})) notice();
}

void Stage::unload(std::shared_ptr<Clip> moduleRoot) {
    if (const DisplayObject* dragged = pointer_.dragged(); dragged && moduleRoot->holds(*dragged)) pointer_.stopDrag();
    listeners().removeOwnedBy(*moduleRoot->script());
    mixer_.stopOwnedBy(moduleRoot->script());
    // Comes last because the steps above still need the root and its script.
    unloaded_.push_back(std::move(moduleRoot));
}

}  // namespace rt
