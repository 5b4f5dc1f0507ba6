/*
 * Runs a timeline: moves the playhead, places each frame's children and runs its sounds, actions
 * and scripts. Entering a frame only builds the children and marks the frame as waiting; the
 * stage's queue later leads to runEnteredFrame, so scripts find the children in place. A go-to
 * made inside a script is held back until the script returns. Children that last over several
 * keyframes stay the same objects, matched by layer and life, and are only posed anew.
 */
#include "runtime/core/clip.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "runtime/core/module_script.h"
#include "runtime/core/shape.h"
#include "runtime/core/stage.h"

namespace rt {
namespace {

// Where an item is heading, and how far it has come.
struct Tween {
    // Points into the next keyframe's items; null when the item does not tween.
    const PlacedItem* to = nullptr;
    double share = 0;
};

// An item tweens towards the item of the same id on the keyframe that follows without a gap.
Tween tweenAt(const TimelineDef& timeline, int layer, const Keyframe& key, const PlacedItem& item, int frame) {
    const Keyframe* next = key.tween ? timeline.keyframeAt(layer, key.end()) : nullptr;
    if (!next) return {};
    const auto to = std::ranges::find(next->items, item.id, &PlacedItem::id);
    if (to == next->items.end()) return {};
    // With a start of 11 and a length of 10, frame 16 gives 5 / 10 = 0.5 before easing. Frame 20
    // gives 0.9; the full share is not reached here, as frame 21 belongs to the next keyframe.
    return {&*to, applyEase(key.ease, double(frame - key.start) / key.length)};
}

void pose(DisplayObject& object, const PlacedItem& from, Tween tween, const Library& library) {
    // A copy is blended, because the item belongs to the shared timeline.
    PlacedItem item = from;
    if (tween.to)
        for (const auto value : {&PlacedItem::x, &PlacedItem::y, &PlacedItem::scaleX, &PlacedItem::scaleY,
                                 &PlacedItem::rotation, &PlacedItem::alpha, &PlacedItem::drawn})
            item.*value += (tween.to->*value - item.*value) * tween.share;
    object.place(item);
    auto* shape = dynamic_cast<ShapeObject*>(&object);
    if (!shape) return;
    auto geometry = library.symbol(item.symbol)->shape;
    const SymbolDef* target = tween.to ? library.symbol(tween.to->symbol) : nullptr;
    // Shapes blend only if their structures match; otherwise the first shape stays until the next
    // keyframe replaces it.
    if (target && target->shape && target->shape != geometry && sameStructure(*geometry, *target->shape))
        geometry = std::make_shared<ShapeGeometry>(blendShapes(*geometry, *target->shape, tween.share));
    shape->setGeometry(geometry, item.drawn);
}

}  // namespace

// Places no children yet: frame_ already says 1, but nothing is built until construct runs.
Clip::Clip(std::shared_ptr<const TimelineDef> timeline, std::shared_ptr<const Library> library)
    : Container(ObjectKind::Clip), timeline_(std::move(timeline)), library_(std::move(library)) {}

Clip::~Clip() {
    // Children die before the script that their listeners point into.
    removeAllChildren();
}

std::shared_ptr<Clip> Clip::empty() {
    auto timeline = std::make_shared<TimelineDef>();
    timeline->finish();
    return std::make_shared<Clip>(timeline, std::make_shared<Library>());
}

void Clip::setScript(std::unique_ptr<ModuleScript> s) {
    script_ = std::move(s);
}

void Clip::play() {
    playing_ = true;
}
void Clip::stop() {
    playing_ = false;
}

void Clip::stopAll() {
    playing_ = false;
    for (const auto& c : children())
        if (c->kind() == ObjectKind::Clip) static_cast<Clip&>(*c).stopAll();
}

// Gives the frame on the whole timeline, or 0 if there is none. Frame 3 of a scene that starts at
// 11 is 11 + 3 - 1 = 13. The range is that of the whole timeline, not of the scene.
int Clip::resolve(int frame, std::string_view sceneName) const {
    if (!sceneName.empty()) {
        const SceneDef* s = timeline_->scene(std::string(sceneName));
        if (!s) return 0;
        frame = s->first + frame - 1;
    }
    return (frame >= 1 && frame <= totalFrames()) ? frame : 0;
}

void Clip::gotoAndPlay(int frame) {
    gotoFrame(resolve(frame, {}), true);
}
void Clip::gotoAndStop(int frame) {
    gotoFrame(resolve(frame, {}), false);
}
void Clip::gotoAndPlay(std::string_view label) {
    gotoFrame(timeline_->labelFrame(std::string(label)), true);
}
void Clip::gotoAndStop(std::string_view label) {
    gotoFrame(timeline_->labelFrame(std::string(label)), false);
}
void Clip::gotoAndPlay(int frame, std::string_view scene) {
    gotoFrame(resolve(frame, scene), true);
}
void Clip::gotoAndStop(int frame, std::string_view scene) {
    gotoFrame(resolve(frame, scene), false);
}

void Clip::gotoFrame(int frame, bool play) {
    if (frame == 0) return;  // unknown frame, label or scene: nowhere to go
    if (inScript_) {
        // Takes effect when the running script returns.
        pendingGoto_ = Goto{frame, play};
        return;
    }
    playing_ = play;
    // Going to the current frame changes only whether the clip plays; the frame is not entered
    // again and its scripts do not rerun.
    if (frame != frame_) enterFrame(frame);
    if (Stage* s = stage()) s->runFrameScripts();
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void Clip::addChildFrameScript(std::string_view instance, int frame, std::function<void(Clip&)> script) {
    childScripts_[std::string(instance)][frame] = std::move(script);
}

bool Clip::onlyLoops() const {
    const auto* holder = dynamic_cast<const Clip*>(parent());
    // Scripts that the parent holds for this clip's name count too, whatever their frame.
    return timeline_->sounds.empty() && timeline_->actions.empty() && scripts_.empty() &&
           !(holder && holder->childScripts_.contains(name()));
}

void Clip::advance() {
    if (!playing_ || totalFrames() <= 1) return;
    enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Clip::enterFrame(int frame) {
    frame_ = frame;
    construct(frame);
    // Set even without a stage: the clip then stays marked, and enteredStage queues it later.
    frameAwaitsRun_ = true;
    if (Stage* s = stage()) s->queueFrameScript(*this);
}

void Clip::enteredStage(Stage& stage) {
    Container::enteredStage(stage);
    if (frameAwaitsRun_) stage.queueFrameScript(*this);
}

void Clip::runScripts() {
    // Copies, since a script may replace itself.
    if (const auto own = scripts_.find(frame_); own != scripts_.end()) runSteps(std::function(own->second));
    // The parent is looked up after the clip's own script has run, since that script may have
    // moved the clip.
    const auto* holder = dynamic_cast<const Clip*>(parent());
    if (!holder) return;
    const auto given = holder->childScripts_.find(name());
    if (given == holder->childScripts_.end() || !given->second.contains(frame_)) return;
    runSteps([this, script = given->second.at(frame_)] { script(*this); });
}

void Clip::runEnteredFrame() {
    // Clearing the mark first makes a clip that was queued twice run its frame once, and lets a
    // go-to below mark the new frame.
    if (!std::exchange(frameAwaitsRun_, false)) return;
    if (auto it = timeline_->sounds.find(frame_); it != timeline_->sounds.end()) {
        for (const auto& name : it->second) sounds_.start(*this, *library_, name);
    }
    if (auto it = timeline_->actions.find(frame_); it != timeline_->actions.end()) {
        // The last action listed wins. Scripts run afterwards, so their play or stop overrides it.
        for (auto a : it->second) playing_ = (a == FrameAction::Play);
    }
    // While this is set, gotoFrame only records its target, so frame_ and the children are not
    // changed by a go-to halfway through a script. If several are made, the last one counts.
    inScript_ = true;
    runScripts();
    inScript_ = false;
    if (pendingGoto_) {
        const Goto g = *pendingGoto_;
        pendingGoto_.reset();
        playing_ = g.play;
        // The new frame's scripts do not run from here: enterFrame queues the clip again, so
        // scripts that send each other back and forth do not recurse.
        if (g.frame != frame_) enterFrame(g.frame);
    }
}

// Brings the children in line with the frame in three steps: list what it places, drop timeline
// instances no longer wanted, then create or reuse the rest in stacking order. Children that code
// added are not in placed_, so they are not removed here.
void Clip::construct(int frame) {
    const TimelineDef& t = *timeline_;
    // What the frame places, bottom to top, keyed by (layer, life).
    struct Wanted {
        std::pair<int, int> key;
        const Keyframe* k;
        size_t i;
    };
    std::vector<Wanted> wanted;
    std::set<std::pair<int, int>> wantedKeys;
    for (int layer = 0; layer < static_cast<int>(t.layers.size()); ++layer) {
        if (const Keyframe* k = t.keyframeAt(layer, frame))
            for (size_t i = 0; i < k->items.size(); ++i) {
                wanted.push_back({{layer, k->lives[i]}, k, i});
                wantedKeys.insert({layer, k->lives[i]});
            }
    }
    for (auto it = placed_.begin(); it != placed_.end();) {
        auto obj = it->second.lock();
        // An instance that died or was taken out of this clip is forgotten. If the frame still
        // wants its key, a new one is made below.
        if (!obj || obj->parent() != this) {
            it = placed_.erase(it);
        } else if (!wantedKeys.count(it->first)) {
            removeChild(*obj);
            it = placed_.erase(it);
        } else {
            ++it;
        }
    }
    size_t nextIndex = 0;
    for (const auto& [key, k, i] : wanted) {
        const PlacedItem& item = k->items[i];
        ObjectPtr obj;
        if (auto found = placed_.find(key); found != placed_.end()) obj = found->second.lock();
        if (!obj) {
            obj = library_->instantiate(item);
            if (!obj) continue;
            // wanted runs bottom to top, so a new child goes in at the index reached by the items
            // before it.
            addChildAt(obj, nextIndex);
            placed_[key] = obj;
        }
        nextIndex = stackAbove(*obj, nextIndex);
        // Reused instances are posed as well, since a tween changes them from frame to frame.
        pose(*obj, item, tweenAt(t, key.first, *k, item, frame), *library_);
    }
}

ModuleScript* owningModule(DisplayObject& obj) {
    // The search begins with the object itself, so a module's root clip belongs to its own module.
    for (DisplayObject* o = &obj; o; o = o->parent())
        if (o->kind() == ObjectKind::Clip)
            if (auto* s = static_cast<Clip*>(o)->script()) return s;
    return nullptr;
}

}  // namespace rt
