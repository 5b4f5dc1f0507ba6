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

    // Transform. Setting any of these from code takes the object out of the
    // timeline's hands: later keyframes no longer move it.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    void setX(double v) {
        x_ = v;
        scripted_ = true;
        touched();
    }
    void setY(double v) {
        y_ = v;
        scripted_ = true;
        touched();
    }
    void setPosition(double px, double py) {
        x_ = px;
        y_ = py;
        scripted_ = true;
        touched();
    }
    void setScale(double sx, double sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        scripted_ = true;
        touched();
    }
    void setRotation(double r) {
        rotation_ = r;
        scripted_ = true;
        touched();
    }
    double alpha() const { return alpha_; }
    void setAlpha(double a) {
        alpha_ = a;
        alphaScripted_ = true;
        touched();
    }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        visible_ = v;
        changed();
    }

    // Pointer input: for the object itself, and (containers) for its children.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // Shows as clickable: the automatic cursor is a hand over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool interactive() const { return kind_ != ObjectKind::Shape && kind_ != ObjectKind::Picture; }

    // Masking by another object's shape; a mask is never drawn nor hit.
    DisplayObject* mask() const { return mask_.lock().get(); }
    void setMask(DisplayObject* m);
    bool isMask() const { return maskUsers_ > 0; }

    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g) {
        glow_ = std::move(g);
        changed();
    }

    Matrix matrix() const { return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_); }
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
    void addEventListener(EventType t, ListenerKey k, Handler h) { listeners_.add(t, std::move(k), std::move(h)); }
    void removeEventListener(EventType t, const ListenerKey& k) { listeners_.remove(t, k); }
    // Per-frame tick.
    NoticeList& ticks() { return ticks_; }
    void addTickListener(ListenerKey k, std::function<void()> fn) { ticks_.add(std::move(k), std::move(fn)); }
    void removeTickListener(const ListenerKey& k) { ticks_.remove(k); }

    // Timeline bookkeeping (set by the clip that placed this instance).
    struct Placement {
        int layer = -1;
        int life = -1;
    };
    const Placement& placement() const { return placement_; }
    void setPlacement(Placement p) { placement_ = p; }
    bool scripted() const { return scripted_; }
    bool alphaScripted() const { return alphaScripted_; }
    // Timeline-driven changes (do not mark as scripted).
    void placeAt(double px, double py, double sx, double sy, double rot) {
        if (px == x_ && py == y_ && sx == scaleX_ && sy == scaleY_ && rot == rotation_) return;
        x_ = px;
        y_ = py;
        scaleX_ = sx;
        scaleY_ = sy;
        rotation_ = rot;
        touched();
    }
    void placeAlpha(double a) {
        if (a != alpha_) {
            alpha_ = a;
            touched();
        }
    }

    // Bumped on every change that may alter what is drawn; the renderer
    // compares it to know whether a redraw is needed.
    static uint64_t changeCounter();

    // Hit test in own coordinates; a mask is tested by shape even when hidden.
    bool hitTestLocal(Point local, bool asMask = false);

protected:
    static void changed();
    // A change that shows only where the object is shown (hidden looping
    // clips must not keep an idle screen redrawing).
    void touched() const;
    friend class Container;

private:
    ObjectKind kind_;
    std::string name_;
    std::string symbol_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    bool scripted_ = false;
    bool alphaScripted_ = false;
    std::weak_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    std::optional<Glow> glow_;
    ListenerList listeners_;
    NoticeList ticks_;
    Placement placement_;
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
    void setChildIndex(DisplayObject& child, size_t index);
    // Index in the child list, or -1.
    int childIndex(const DisplayObject& child) const;

    // First child with that name, or nullptr.
    DisplayObject* findChild(std::string_view name) const;
    ObjectPtr findChildPtr(std::string_view name) const;
    // The named child as T; throws MissingInstance when absent or of another kind.
    template <class T = DisplayObject>
    T& child(std::string_view name) const {
        auto* c = dynamic_cast<T*>(findChild(name));
        if (!c) throw MissingInstance(std::string(name));
        return *c;
    }

    Rect localBounds() const override;

private:
    std::vector<ObjectPtr> children_;
};

}  // namespace rt
