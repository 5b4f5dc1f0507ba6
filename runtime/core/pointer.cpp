#include "runtime/core/pointer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/core/button.h"
#include "runtime/core/stage.h"

namespace rt {
namespace {

// A little inside the edge, so that a drawing which ends at the edge is hit and one which begins there is not.
Point heldToStage(Point p) {
    constexpr double kInset = 1.0 / 64;
    return {std::clamp(p.x, kInset, Stage::kWidth - kInset), std::clamp(p.y, kInset, Stage::kHeight - kInset)};
}

bool showsHand(const DisplayObject& object) {
    const auto* button = dynamic_cast<const Button*>(&object);
    return (button && button->mouseEnabled() && button->showsHand()) || object.buttonMode();
}

// The object and all that hold it, innermost first. Owning, because a listener may take any of them off the stage.
std::vector<ObjectPtr> outwardsFrom(DisplayObject& inner) {
    std::vector<ObjectPtr> chain;
    for (DisplayObject* object = &inner; object; object = object->parent()) chain.push_back(object->shared_from_this());
    return chain;
}

}  // namespace

void Pointer::startDrag(DisplayObject& object) {
    dragged_ = object.weak_from_this();
    if (const Container* parent = object.parent()) {
        const Point grip = parent->globalToLocal(position_);
        dragOffset_ = {object.x() - grip.x, object.y() - grip.y};
    }
}

CursorShape Pointer::cursor() const {
    if (cursorMode_ != CursorMode::Auto)
        return cursorMode_ == CursorMode::Hand ? CursorShape::Hand : CursorShape::Arrow;
    for (const DisplayObject* object = hovered_.lock().get(); object; object = object->parent())
        if (showsHand(*object)) return CursorShape::Hand;
    return CursorShape::Arrow;
}

void Pointer::take(const PointerInput& input) {
    moveTo(heldToStage(input.at));
    if (input.kind == PointerInput::Kind::Press) press();
    if (input.kind == PointerInput::Kind::Release) release();
}

void Pointer::moveTo(Point to) {
    if (std::exchange(position_, to) == to) return;
    if (DisplayObject* object = dragged(); object && object->parent()) {
        const Point grip = object->parent()->globalToLocal(to);
        object->setPosition(grip.x + dragOffset_.x, grip.y + dragOffset_.y);
    }
    dispatch(EventType::Move, target());
    hover(Cause::Move);
}

void Pointer::press() {
    const ObjectPtr under = target();
    const auto chain = outwardsFrom(*under);
    pressed_.assign(chain.begin(), chain.end());
    hover(Cause::Press);
    dispatch(EventType::Press, under);
}

void Pointer::release() {
    const ObjectPtr under = target();
    const ObjectPtr clicked = pressedAround(*under);
    pressed_.clear();
    dispatch(EventType::Release, under);
    if (clicked && clicked->stage()) dispatch(EventType::Click, clicked);
}

ObjectPtr Pointer::pressedAround(const DisplayObject& object) const {
    for (const auto& pressed : pressed_)
        if (ObjectPtr holder = pressed.lock(); holder && holder->holds(object)) return holder;
    return nullptr;
}

void Pointer::hover(Cause cause) {
    const ObjectPtr now = target();
    const ObjectPtr before = std::exchange(hovered_, now).lock();
    if (auto* left = dynamic_cast<Button*>(before.get()); left && before != now) left->setState(ButtonState::Up);
    auto* button = dynamic_cast<Button*>(now.get());
    if (!button) return;
    const ButtonState state = pressedAround(*now) == now ? ButtonState::Down : ButtonState::Over;
    // A button that merely appears under the pointer keeps quiet: it would cut short what its page says on opening.
    // So does a held one that the pointer meets again, as a dragged piece that comes out from under another.
    if (cause == (state == ButtonState::Down ? Cause::Press : Cause::Move))
        button->setState(state);
    else
        button->showState(state);
}

ObjectPtr Pointer::target() const {
    return stage_.targetAt(position_)->shared_from_this();
}

void Pointer::dispatch(EventType type, const ObjectPtr& target) const {
    for (const ObjectPtr& object : outwardsFrom(*target))
        object->listeners().dispatch({type, target.get(), object.get(), position_});
}

}  // namespace rt
