#pragma once
// The display tree: every object on screen, and containers with ordered children.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/events.h"
#include "runtime/core/geometry.h"
#include "runtime/core/graphics.h"

namespace rt {

class Container;
class Stage;
struct PlacedItem;

struct Glow {
    Color color{0xFFFF00, 1};
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;  // blur passes
    friend bool operator==(const Glow&, const Glow&) = default;
};

enum class ObjectKind { Shape, Picture, Text, Clip, Button, Layer, Slot, Stage };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(ObjectKind kind) : kind_(kind) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    ObjectKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The library symbol this instance was made from ("" for made by code).
    const std::string& symbolName() const { return symbol_; }
    void setSymbolName(std::string s) { symbol_ = std::move(s); }

    Container* parent() const { return parent_; }
    Stage* stage();  // nullptr while not on the stage

    // Is `other` this object or inside it?
    bool holds(const DisplayObject& other) const;
    // Neither it nor anything around it is hidden; a mask counts as shown through what it masks.
    bool isShown() const;

    // What a layout places. Once code has set one of them (the transform counts as one), later keyframes leave it.
    double x() const { return transform_.value.x; }
    double y() const { return transform_.value.y; }
    double scaleX() const { return transform_.value.scaleX; }
    double scaleY() const { return transform_.value.scaleY; }
    double rotation() const { return transform_.value.rotation; }
    void setX(double px) { setPosition(px, y()); }
    void setY(double py) { setPosition(x(), py); }
    void setPosition(double px, double py) { setByCode(transform_, {px, py, scaleX(), scaleY(), rotation()}); }
    void setScale(double sx, double sy) { setByCode(transform_, {x(), y(), sx, sy, rotation()}); }
    void setRotation(double degrees) { setByCode(transform_, {x(), y(), scaleX(), scaleY(), degrees}); }
    double alpha() const { return alpha_.value; }
    void setAlpha(double a) { setByCode(alpha_, a); }
    bool visible() const { return visible_.value; }
    void setVisible(bool v) { setByCode(visible_, v); }
    // Pointer input for the object itself, not for the clips, buttons and texts inside it.
    bool mouseEnabled() const { return mouseEnabled_.value; }
    void setMouseEnabled(bool v) { mouseEnabled_ = {.value = v, .byCode = true}; }
    // Shows as clickable: the automatic cursor is a hand over it.
    bool buttonMode() const { return buttonMode_.value; }
    void setButtonMode(bool v) { buttonMode_ = {.value = v, .byCode = true}; }
    // The layout's say on all of these, for one frame.
    void place(const PlacedItem& item);

    // Shapes and pictures take no pointer input of their own: they belong to the clip around them.
    bool interactive() const { return kind_ != ObjectKind::Shape && kind_ != ObjectKind::Picture; }

    // Masking by another object's shape; a mask is never drawn nor hit.
    DisplayObject* mask() const { return mask_.lock().get(); }
    void setMask(DisplayObject* m);
    bool isMask() const { return maskUsers_ > 0; }
    // True also when there is no mask.
    bool maskAdmits(Point stagePoint) const;

    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g) { update(glow_, g); }

    Matrix matrix() const { return Matrix::fromTransform(x(), y(), scaleX(), scaleY(), rotation()); }
    Matrix concatenatedMatrix() const;  // local -> stage
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }
    // Pointer position in this object's coordinates.
    Point mousePosition();

    // Box of the object's drawing and its children, in its own coordinates.
    virtual Rect localBounds() const { return contentBounds(); }
    // The box in the coordinates of `space` (stage coordinates when null).
    Rect boundsIn(const DisplayObject* space) const;
    // Own drawing only, in own coordinates.
    virtual Rect contentBounds() const { return {}; }
    virtual bool hitContent(Point) const { return false; }
    // Does the visible drawing (own and children's) cover the stage point?
    // Visibility and masks apply; pointer input switches do not.
    bool hitTestPoint(Point stagePoint);

    ListenerList& listeners() { return listeners_; }
    const ListenerList& listeners() const { return listeners_; }
    // Sends an event to this object's listeners alone.
    void notify(EventType type) { listeners_.dispatch({type, this, this}); }

    // Hit test in own coordinates; a mask is tested by shape even when hidden.
    bool hitTestLocal(Point local, bool asMask = false);

protected:
    // Tells the stage, if the object is shown: hidden clips must not keep a still screen redrawing.
    void changed();
    // Sets a member that affects the drawing.
    template <class T>
    void update(T& member, const T& value) {
        if (member == value) return;
        changed();  // on both sides, as the change may be what hides or shows it
        member = value;
        changed();
    }
    // It, or something around it, has been added to the stage.
    virtual void enteredStage(Stage&) {}
    friend class Container;

private:
    struct Transform {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
        friend bool operator==(const Transform&, const Transform&) = default;
    };
    template <class T>
    struct Placed {
        T value;
        bool byCode = false;
    };
    template <class T>
    void setByCode(Placed<T>& property, const T& value) {
        property.byCode = true;
        update(property.value, value);
    }

    ObjectKind kind_;
    std::string name_;
    std::string symbol_;
    Container* parent_ = nullptr;
    Placed<Transform> transform_{};
    Placed<double> alpha_{1};
    Placed<bool> visible_{true};
    Placed<bool> mouseEnabled_{true};
    Placed<bool> buttonMode_{false};
    bool stackedByCode_ = false;
    std::weak_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    std::optional<Glow> glow_;
    ListenerList listeners_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
public:
    explicit Container(ObjectKind kind) : DisplayObject(kind) {}
    ~Container() override;

    size_t numChildren() const { return children_.size(); }
    const std::vector<ObjectPtr>& children() const { return children_; }
    DisplayObject& childAt(size_t i) const { return *children_.at(i); }
    // Adds on top; a child that has another parent is moved here.
    DisplayObject& addChild(ObjectPtr child);
    DisplayObject& addChildAt(ObjectPtr child, size_t index);
    ObjectPtr removeChild(DisplayObject& child);
    ObjectPtr removeChildAt(size_t index);
    void removeAllChildren();
    // From then on the layout has no say in the child's place in the order.
    void setChildIndex(DisplayObject& child, size_t index);
    void raiseToTop(DisplayObject& child) { setChildIndex(child, children_.size()); }
    // Index in the child list, or -1.
    int childIndex(const DisplayObject& child) const;

    // First child with that name, or nullptr.
    DisplayObject* findChild(std::string_view name) const;
    // The named child as T; throws MissingInstance when absent or of another kind.
    template <class T = DisplayObject>
    T& child(std::string_view name) const {
        auto* c = dynamic_cast<T*>(findChild(name));
        if (!c) throw MissingInstance(std::string(name));
        return *c;
    }

    Rect localBounds() const override;

protected:
    void enteredStage(Stage& stage) override;
    // For a layout, which stacks its children one by one from the bottom: sees that `child` lies above the lowest
    // `count`, and returns the count for the next.
    size_t stackAbove(DisplayObject& child, size_t count);

private:
    void moveChild(DisplayObject& child, size_t index);

    std::vector<ObjectPtr> children_;
};

}  // namespace rt
