#pragma once
// The pointer on a stage: turns moves, presses and releases into events, button states, drags and the cursor.
#include <memory>
#include <vector>

#include "runtime/core/display_object.h"
#include "runtime/core/turn.h"

namespace rt {

enum class CursorMode { Auto, Hand, Arrow };
enum class CursorShape { Arrow, Hand };

class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    // Always on the stage: beyond its edge the pointer counts as being at the edge.
    Point position() const { return position_; }

    // No centring, no bounds, one drag at a time.
    void startDrag(DisplayObject& object);
    void stopDrag() { dragged_.reset(); }
    DisplayObject* dragged() const { return dragged_.lock().get(); }

    // A setting of the whole application; it outlives the module that made it.
    void setCursorMode(CursorMode mode) { cursorMode_ = mode; }
    CursorMode cursorMode() const { return cursorMode_; }
    CursorShape cursor() const;

    void take(const PointerInput& input);
    // For when the tree may have changed under a still pointer.
    void refreshHover() { hover(Cause::Tree); }

private:
    enum class Cause { Move, Press, Tree };

    void moveTo(Point to);
    void press();
    void release();
    void hover(Cause cause);
    ObjectPtr target() const;
    // The innermost object that holds both this one and what was pressed. It gets the click, so that a hand which
    // slips from one part of an item to another, or a part that moves away, does not lose it.
    ObjectPtr pressedAround(const DisplayObject& object) const;
    void dispatch(EventType type, const ObjectPtr& target) const;

    Stage& stage_;
    Point position_;
    std::vector<std::weak_ptr<DisplayObject>> pressed_;  // and all that held it, innermost first
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<DisplayObject> dragged_;
    Point dragOffset_;
    CursorMode cursorMode_ = CursorMode::Auto;
};

}  // namespace rt
