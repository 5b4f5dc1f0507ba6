#pragma once
#include "runtime/core/display_object.h"
#include "runtime/core/layout_sounds.h"
#include "runtime/core/library.h"

namespace rt {

enum class ButtonState { Up, Over, Down };

// A button with its own pointer states. Its one child is the drawing of the current state, built anew when the
// state is entered, so the clips in it run from their first frame. The pointer only ever meets the button itself,
// by a hit area that stands still.
class Button : public Container {
public:
    // `def` belongs to `library`, in which its symbols and sounds are looked up.
    Button(const ButtonDef& def, std::shared_ptr<const Library> library);

    ButtonState state() const { return state_; }
    // With the state's sound, or without.
    void setState(ButtonState state);
    void showState(ButtonState state);
    bool showsHand() const { return def_.hand; }
    // The drawing of the current state.
    DisplayObject* shown() const { return &childAt(0); }
    DisplayObject* hitArea() const { return hit_.get(); }

    bool hitContent(Point p) const override { return hit_->hitTestLocal(p, true); }

private:
    const std::vector<PlacedItem>& itemsOf(ButtonState state) const;
    ObjectPtr build(const std::vector<PlacedItem>& items) const;

    const ButtonDef& def_;
    std::shared_ptr<const Library> library_;
    ObjectPtr hit_;
    ButtonState state_ = ButtonState::Up;
    LayoutSounds sounds_;
};

}  // namespace rt
