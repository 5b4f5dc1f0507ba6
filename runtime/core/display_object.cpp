/*
 * Keeps the display tree and works out where its objects lie and what a point hits. Containers
 * hold their children by shared pointer, while a child points back with a plain one, so adding,
 * removing and destroying must keep parent_ in step. The stage is found by climbing those back
 * pointers. Points go down the tree through inverted matrices, boxes go up through the plain ones.
 */
#include "runtime/core/display_object.h"

#include <algorithm>

#include "runtime/core/stage.h"

namespace rt {

void DisplayObject::changed() {
    if (Stage* s = stage(); s && isShown()) s->markChanged();
}

bool DisplayObject::isShown() const {
    // A hidden object inside a mask still counts as shown, so the climb can't stop at the first
    // hidden one: a mask further up may yet decide.
    bool hidden = false;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o->isMask()) return true;
        hidden = hidden || !o->visible();
    }
    return !hidden;
}

bool DisplayObject::holds(const DisplayObject& other) const {
    return &other == this || (other.parent_ && holds(*other.parent_));
}

void DisplayObject::place(const PlacedItem& item) {
    if (!transform_.byCode) update(transform_.value, {item.x, item.y, item.scaleX, item.scaleY, item.rotation});
    if (!alpha_.byCode) update(alpha_.value, item.alpha);
    if (!visible_.byCode) update(visible_.value, item.visible);
    // These two switches don't change the drawing, so they bypass update() and the redraw it asks
    // for.
    if (!mouseEnabled_.byCode) mouseEnabled_.value = item.mouseEnabled;
    if (!buttonMode_.byCode) buttonMode_.value = item.buttonMode;
}

DisplayObject::~DisplayObject() {
    // The mask may be gone already. If it still lives, its count must drop, or it would go on
    // counting as a mask with no object using it.
    if (auto m = mask_.lock()) --m->maskUsers_;
}

Stage* DisplayObject::stage() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->kind_ == ObjectKind::Stage ? static_cast<Stage*>(o) : nullptr;
}

void DisplayObject::setMask(DisplayObject* m) {
    if (m == mask()) return;
    // Marked before the early return below, since taking a mask off never reaches m->changed().
    if (Stage* s = stage()) s->markChanged();
    if (DisplayObject* old = mask()) --old->maskUsers_;
    mask_ = m ? m->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (!m) return;
    ++m->maskUsers_;
    m->changed();
}

bool DisplayObject::maskAdmits(Point stagePoint) const {
    DisplayObject* m = mask();
    if (!m) return true;
    const auto local = m->concatenatedMatrix().unapply(stagePoint);
    return local && m->hitTestLocal(*local, /*asMask=*/true);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Point DisplayObject::mousePosition() {
    Stage* s = stage();
    return globalToLocal(s ? s->pointer().position() : Point{});
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix toSpace = concatenatedMatrix();
    // Goes from own to stage coordinates, then back into those of `space`.
    if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
    return toSpace.apply(localBounds());
}

bool DisplayObject::hitTestPoint(Point stagePoint) {
    // hitTestLocal() checks the visibility of this object and what is inside it, so hidden parents
    // are ruled out here.
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible()) return false;
    const auto local = concatenatedMatrix().unapply(stagePoint);
    return local && hitTestLocal(*local);
}

bool DisplayObject::hitTestLocal(Point local, bool asMask) {
    // A mask works by its shape whether or not it is shown.
    if (!visible() && !asMask) return false;
    if (mask() && !maskAdmits(localToGlobal(local))) return false;
    if (hitContent(local)) return true;
    if (auto* c = dynamic_cast<Container*>(this)) {
        for (const auto& child : c->children()) {
            // A child that serves as a mask adds nothing to its parent's surface, unless the
            // parent itself is being tested as a mask.
            if (child->isMask() && !asMask) continue;
            const auto inChild = child->matrix().unapply(local);
            if (inChild && child->hitTestLocal(*inChild, asMask)) return true;
        }
    }
    return false;
}

Container::~Container() {
    // A child that is also held elsewhere outlives the container, and its parent_ would dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject& Container::addChild(ObjectPtr child) {
    return addChildAt(std::move(child), children_.size());
}

DisplayObject& Container::addChildAt(ObjectPtr child, size_t index) {
    if (child->parent_ == this) {
        setChildIndex(*child, index);
        return *child;
    }
    if (child->parent_) child->parent_->removeChild(*child);
    child->parent_ = this;
    index = std::min(index, children_.size());
    DisplayObject& added = **children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    added.changed();
    if (Stage* s = stage()) added.enteredStage(*s);
    return added;
}

void Container::enteredStage(Stage& stage) {
    for (const auto& c : children_) c->enteredStage(stage);
}

ObjectPtr Container::removeChild(DisplayObject& child) {
    const int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(static_cast<size_t>(i));
}

ObjectPtr Container::removeChildAt(size_t index) {
    if (index >= children_.size()) return nullptr;
    ObjectPtr c = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // Comes before parent_ is cleared, because the stage is found through it.
    c->changed();
    c->parent_ = nullptr;
    return c;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChildAt(children_.size() - 1);
}

void Container::setChildIndex(DisplayObject& child, size_t index) {
    child.stackedByCode_ = true;
    moveChild(child, index);
}

// The child is either found at or above `count`, or lies too low and is moved to just under that
// mark. With C A B to be stacked as A, B, C, the counts run 0, 2, 3; then C, at index 0, moves to
// 2, which gives A B C.
size_t Container::stackAbove(DisplayObject& child, size_t count) {
    if (child.stackedByCode_) return count;
    for (size_t i = count; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i + 1;
    moveChild(child, count - 1);
    return count;
}

void Container::moveChild(DisplayObject& child, size_t index) {
    const int from = childIndex(child);
    // The index applies once the child has been taken out. In A B C, raising A asks for 3, is cut
    // to 2, and gives B C A.
    index = std::min(index, children_.size() - 1);
    if (from < 0 || index == static_cast<size_t>(from)) return;
    ObjectPtr c = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), c);
    changed();
}

int Container::childIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

DisplayObject* Container::findChild(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name() == n) return c.get();
    return nullptr;
}

Rect Container::localBounds() const {
    Rect r = contentBounds();
    for (const auto& c : children_) r.include(c->matrix().apply(c->localBounds()));
    return r;
}

}  // namespace rt
