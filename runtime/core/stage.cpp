#include "runtime/core/stage.h"

#include "runtime/core/button.h"
#include "runtime/core/clip.h"
#include "runtime/core/module_script.h"

namespace rt {
namespace {

template <class Fn>
void preOrder(DisplayObject& o, Fn&& fn) {
    fn(o);
    if (auto* c = dynamic_cast<Container*>(&o))
        for (const auto& child : c->children()) preOrder(*child, fn);
}

bool isButtonLike(const DisplayObject& o) {
    const auto* button = dynamic_cast<const Button*>(&o);
    return (button && button->mouseEnabled() && button->showsHand()) || o.buttonMode();
}

}  // namespace

Stage::Stage(Mixer& mixer, ModuleSource& modules) : Container(ObjectKind::Stage), mixer_(mixer), modules_(modules) {}

Stage::~Stage() {
    removeAllChildren();
}

void Stage::advanceFrame() {
    std::vector<std::weak_ptr<DisplayObject>> ticking, clips;
    preOrder(*this, [&](DisplayObject& o) {
        if (!o.ticks().empty()) ticking.push_back(o.weak_from_this());
        if (o.kind() == ObjectKind::Clip) clips.push_back(o.weak_from_this());
    });
    for (auto& w : ticking)
        if (auto o = w.lock(); o && o->stage() == this) o->ticks().notify();
    for (auto& w : clips)
        if (auto o = w.lock(); o && o->stage() == this) static_cast<Clip&>(*o).advance();
    Clip::runQueuedScripts();
}

void Stage::deliverNotices() {
    const size_t n = notices_.size();
    for (size_t i = 0; i < n && !notices_.empty(); ++i) {
        auto fn = std::move(notices_.front());
        notices_.pop_front();
        fn();
        Clip::runQueuedScripts();
    }
}

Stage::Found Stage::find(DisplayObject& o, Point sp) {
    if (!o.visible() || o.isMask()) return {};
    const Point local = o.globalToLocal(sp);
    if (auto* m = o.mask()) {
        if (!m->hitTestLocal(m->globalToLocal(sp), true)) return {};
    }
    if (o.kind() == ObjectKind::Button) {
        if (!o.hitContent(local)) return {};
        return o.mouseEnabled() ? Found{true, &o} : Found{};
    }
    if (auto* c = dynamic_cast<Container*>(&o)) {
        const auto& kids = c->children();
        for (size_t i = kids.size(); i-- > 0;) {
            Found f = find(*kids[i], sp);
            if (!f.hit) continue;
            if (!o.mouseChildren()) return o.mouseEnabled() ? Found{true, &o} : Found{};
            if (f.target) return f;
            // A drawing without pointer input of its own belongs to us.
            if (o.mouseEnabled()) return {true, &o};
        }
    }
    if (!o.hitContent(local)) return {};
    if (!o.interactive()) return {true, nullptr};
    return o.mouseEnabled() ? Found{true, &o} : Found{};
}

DisplayObject* Stage::targetAt(Point p) {
    Found f;
    const auto& kids = children();
    for (size_t i = kids.size(); i-- > 0 && !f.target;) {
        f = find(*kids[i], p);
        if (f.hit && f.target) break;
        f = {};
    }
    return f.target ? f.target : this;
}

void Stage::dispatch(EventType type, DisplayObject* target) {
    std::vector<ObjectPtr> chain;
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    Event e;
    e.type = type;
    e.target = target;
    e.stage = pointer_;
    for (auto& o : chain) {
        e.currentTarget = o.get();
        o->listeners().dispatch(e);
    }
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        if (Container* parent = d->parent()) {
            const Point local = parent->globalToLocal(p);
            d->setPosition(local.x + dragOffset_.x, local.y + dragOffset_.y);
        }
    }
    dispatch(EventType::Move, targetAt(p));
    updateHover();
}

void Stage::pointerDown() {
    held_ = true;
    DisplayObject* target = targetAt(pointer_);
    pressTarget_ = target->weak_from_this();
    pressedButton_ = target->kind() == ObjectKind::Button ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
    updateHover();
    dispatch(EventType::Press, target);
}

void Stage::pointerUp() {
    held_ = false;
    DisplayObject* target = targetAt(pointer_);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    pressedButton_.reset();
    auto keep = target->shared_from_this();
    dispatch(EventType::Release, target);
    if (pressed.get() == target) dispatch(EventType::Click, target);
    updateHover();
}

void Stage::updateHover() {
    DisplayObject* now = targetAt(pointer_);
    auto before = hover_.lock();
    if (before && before.get() != now && before->kind() == ObjectKind::Button)
        static_cast<Button&>(*before).setState(ButtonState::Up);
    if (now->kind() == ObjectKind::Button) {
        const bool down = held_ && pressedButton_.lock().get() == now;
        static_cast<Button&>(*now).setState(down ? ButtonState::Down : ButtonState::Over);
    }
    hover_ = now->weak_from_this();
}

void Stage::startDrag(DisplayObject& obj) {
    stopDrag();
    drag_ = obj.weak_from_this();
    if (Container* parent = obj.parent()) {
        const Point local = parent->globalToLocal(pointer_);
        dragOffset_ = {obj.x() - local.x, obj.y() - local.y};
    }
}

void Stage::stopDrag() {
    drag_.reset();
}

void Stage::setCursorMode(CursorMode m) {
    cursorMode_ = m;
}

CursorShape Stage::cursor() const {
    if (cursorMode_ == CursorMode::Hand) return CursorShape::Hand;
    if (cursorMode_ == CursorMode::Arrow) return CursorShape::Arrow;
    for (DisplayObject* o = hover_.lock().get(); o; o = o->parent())
        if (isButtonLike(*o)) return CursorShape::Hand;
    return CursorShape::Arrow;
}

void Stage::trace(const std::string& line) {
    debug_.push_back(line);
    if (traceSink_) traceSink_(line);
}

void Stage::forgetModule(Clip& moduleRoot) {
    const void* owner = moduleRoot.script();
    if (auto d = drag_.lock()) {
        for (DisplayObject* o = d.get(); o; o = o->parent())
            if (o == &moduleRoot) {
                stopDrag();
                break;
            }
    }
    if (!owner) return;
    listeners().removeOwnedBy(owner);
    ticks().removeOwnedBy(owner);
    mixer_.stopOwnedBy(owner);
}

}  // namespace rt
