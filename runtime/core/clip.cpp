#include "runtime/core/clip.h"

#include <deque>
#include <set>
#include <vector>

#include "runtime/core/module_script.h"
#include "runtime/core/shape.h"
#include "runtime/core/stage.h"

namespace rt {
namespace {

struct QueuedFrame {
    std::weak_ptr<DisplayObject> clip;
    int frame;
};
std::deque<QueuedFrame> g_queue;
bool g_running = false;

const Keyframe* nextKeyframe(const TimelineDef& t, int layer, const Keyframe& k) {
    const auto& keys = t.layers[static_cast<size_t>(layer)].keyframes;
    const auto idx = static_cast<size_t>(&k - keys.data());
    if (idx + 1 < keys.size() && keys[idx + 1].start == k.end()) return &keys[idx + 1];
    return nullptr;
}

const PlacedItem* itemWithId(const Keyframe& k, const std::string& id) {
    for (const auto& it : k.items)
        if (it.id == id) return &it;
    return nullptr;
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

Clip::Clip(std::shared_ptr<const TimelineDef> timeline, std::shared_ptr<const Library> library)
    : Container(ObjectKind::Clip), timeline_(std::move(timeline)), library_(std::move(library)) {}

Clip::~Clip() {
    // Children die before the script that their listeners point into.
    removeAllChildren();
}

std::shared_ptr<Clip> Clip::empty() {
    static const auto timeline = [] {
        auto t = std::make_shared<TimelineDef>();
        t->finish();
        return t;
    }();
    static const auto library = std::make_shared<Library>();
    return std::make_shared<Clip>(timeline, library);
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
    if (frame != frame_) enterFrame(frame);
    runQueuedScripts();
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::make_shared<std::function<void()>>(std::move(script));
}

void Clip::advance() {
    if (!playing_ || totalFrames() <= 1) return;
    enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Clip::enterFrame(int frame) {
    frame_ = frame;
    construct(frame);
    g_queue.push_back({weak_from_this(), frame});
}

void Clip::runQueuedScripts() {
    if (g_running) return;
    g_running = true;
    while (!g_queue.empty()) {
        QueuedFrame q = g_queue.front();
        g_queue.pop_front();
        auto obj = q.clip.lock();
        if (!obj) continue;
        auto& clip = static_cast<Clip&>(*obj);
        if (clip.frame_ != q.frame) continue;  // left again before its turn
        clip.runFrame(q.frame);
    }
    g_running = false;
}

void Clip::runFrame(int frame) {
    if (auto it = timeline_->sounds.find(frame); it != timeline_->sounds.end()) {
        for (const auto& name : it->second) sounds_.start(*this, *library_, name);
    }
    if (auto it = timeline_->actions.find(frame); it != timeline_->actions.end()) {
        for (auto a : it->second) playing_ = (a == FrameAction::Play);
    }
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        auto script = it->second;  // the script may replace itself
        inScript_ = true;
        try {
            (*script)();
        } catch (const MissingInstance&) {
            // A step named an instance the layout lacks: the script ends there.
        }
        inScript_ = false;
    }
    if (pendingGoto_) {
        const Goto g = *pendingGoto_;
        pendingGoto_.reset();
        playing_ = g.play;
        if (g.frame != frame_) enterFrame(g.frame);
    }
}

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
        if (!obj || obj->parent() != this) {
            it = placed_.erase(it);
        } else if (!wantedKeys.count(it->first)) {
            removeChild(*obj);
            it = placed_.erase(it);
        } else {
            ++it;
        }
    }
    int lastIndex = -1;
    for (const auto& [key, k, i] : wanted) {
        const PlacedItem& item = k->items[i];
        ObjectPtr obj;
        if (auto found = placed_.find(key); found != placed_.end()) obj = found->second.lock();
        if (!obj) {
            obj = library_->instantiate(item);
            if (!obj) continue;
            obj->setPlacement({key.first, key.second});
            addChildAt(obj, static_cast<size_t>(lastIndex + 1));
            placed_[key] = obj;
        }
        lastIndex = childIndex(*obj);
        // Tweens towards the next keyframe's item of the same id.
        double px = item.x, py = item.y, sx = item.scaleX, sy = item.scaleY, rot = item.rotation, a = item.alpha;
        const PlacedItem* to = nullptr;
        double tw = 0;
        if (k->tween) {
            if (const Keyframe* next = nextKeyframe(t, key.first, *k)) to = itemWithId(*next, item.id);
            tw = applyEase(k->ease, double(frame - k->start) / k->length);
        }
        if (to) {
            px = mix(px, to->x, tw);
            py = mix(py, to->y, tw);
            sx = mix(sx, to->scaleX, tw);
            sy = mix(sy, to->scaleY, tw);
            rot = mix(rot, to->rotation, tw);
            a = mix(a, to->alpha, tw);
        }
        if (!obj->scripted()) obj->placeAt(px, py, sx, sy, rot);
        if (!obj->alphaScripted()) obj->placeAlpha(a);
        if (obj->kind() == ObjectKind::Shape) {
            auto& shape = static_cast<ShapeObject&>(*obj);
            const SymbolDef* from = library_->symbol(item.symbol);
            const SymbolDef* target = to ? library_->symbol(to->symbol) : nullptr;
            const double drawn = to ? mix(item.drawn, to->drawn, tw) : item.drawn;
            if (from && target && from != target && target->kind == SymbolKind::Shape &&
                sameStructure(*from->shape, *target->shape))
                shape.setGeometry(std::make_shared<ShapeGeometry>(blendShapes(*from->shape, *target->shape, tw)),
                                  drawn);
            else if (from)
                shape.setGeometry(from->shape, drawn);
        }
    }
}

ModuleScript* owningModule(DisplayObject& obj) {
    for (DisplayObject* o = &obj; o; o = o->parent())
        if (o->kind() == ObjectKind::Clip)
            if (auto* s = static_cast<Clip*>(o)->script()) return s;
    return nullptr;
}

}  // namespace rt
