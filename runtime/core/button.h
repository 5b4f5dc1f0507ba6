#pragma once
#include "runtime/core/display_object.h"

namespace rt {

enum class ButtonState { Up, Over, Down };

// A button with its own pointer states. Each state is a drawing of its own;
// the hit state is the button's hit area (the up state when none is given).
class Button : public DisplayObject {
public:
    Button(ObjectPtr up, ObjectPtr over, ObjectPtr down, ObjectPtr hit)
        : DisplayObject(ObjectKind::Button),
          up_(std::move(up)),
          over_(std::move(over)),
          down_(std::move(down)),
          hit_(std::move(hit)) {
        if (!over_) over_ = up_;
        if (!down_) down_ = over_;
        if (!hit_) hit_ = up_;
    }

    ButtonState state() const { return state_; }
    void setState(ButtonState s) {
        if (s != state_) {
            state_ = s;
            changed();
        }
    }
    // The drawing of the current state.
    DisplayObject* shown() const {
        switch (state_) {
            case ButtonState::Over: return over_.get();
            case ButtonState::Down: return down_.get();
            default: return up_.get();
        }
    }
    DisplayObject* hitArea() const { return hit_.get(); }

    Rect contentBounds() const override { return up_ ? up_->matrix().apply(up_->localBounds()) : Rect{}; }
    bool hitContent(Point p) const override {
        return hit_ && hit_->hitTestLocal(hit_->matrix().inverted().apply(p), true);
    }

private:
    ObjectPtr up_, over_, down_, hit_;
    ButtonState state_ = ButtonState::Up;
};

}  // namespace rt
