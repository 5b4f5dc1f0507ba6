/*
 * Shows one of a button's drawings by pointer state and starts the sounds that go with a change.
 * setState adds sound to showState, which swaps the single child, while the hit area is built once
 * and kept outside the children.
 */
#include "runtime/core/button.h"

#include <utility>

#include "runtime/core/clip.h"

namespace rt {

// build uses library_, so that member must be initialized before hit_. Sharing the library also
// keeps alive the definition that def_ refers to.
Button::Button(const ButtonDef& def, std::shared_ptr<const Library> library)
    : Container(ObjectKind::Button),
      def_(def),
      library_(std::move(library)),
      hit_(build(def.hit.empty() ? def.up : def.hit)) {
    addChild(build(def.up));
}

void Button::setState(ButtonState state) {
    if (state == state_) return;
    // A release is no new arrival of the pointer: "over" would cut short what the press began to say.
    if (state == ButtonState::Over && state_ == ButtonState::Up) sounds_.start(*this, *library_, def_.overSound);
    if (state == ButtonState::Down) sounds_.start(*this, *library_, def_.downSound);
    showState(state);
}

void Button::showState(ButtonState state) {
    const ButtonState before = std::exchange(state_, state);
    // Compared by address: states that fall back to the same drawing keep it, and its clips run
    // on.
    if (&itemsOf(state) == &itemsOf(before)) return;
    removeAllChildren();
    addChild(build(itemsOf(state)));
}

const std::vector<PlacedItem>& Button::itemsOf(ButtonState state) const {
    if (state == ButtonState::Down && !def_.down.empty()) return def_.down;
    if (state != ButtonState::Up && !def_.over.empty()) return def_.over;
    return def_.up;
}

ObjectPtr Button::build(const std::vector<PlacedItem>& items) const {
    auto group = Clip::empty();
    for (const PlacedItem& item : items)
        if (auto child = library_->instantiate(item)) group->addChild(child);
    return group;
}

}  // namespace rt
