#include "runtime/core/display_object.h"

#include <algorithm>

#include "runtime/core/stage.h"

namespace rt {
namespace {
uint64_t g_changes = 1;
}

uint64_t DisplayObject::changeCounter() {
    return g_changes;
}
void DisplayObject::changed() {
    ++g_changes;
}

void DisplayObject::touched() const {
    const DisplayObject* o = this;
    for (; o->parent_; o = o->parent_) {
        if (o->isMask()) break;  // a mask shows through what it masks, shown or not
        if (!o->visible_) return;
    }
    if (o->isMask()) {
        ++g_changes;
        return;
    }
    if (o->kind_ == ObjectKind::Stage) ++g_changes;  // off the stage nothing shows
}

DisplayObject::~DisplayObject() {
    if (auto m = mask_.lock()) --m->maskUsers_;
}

Stage* DisplayObject::stage() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->kind_ == ObjectKind::Stage ? static_cast<Stage*>(o) : nullptr;
}

void DisplayObject::setMask(DisplayObject* m) {
    if (auto old = mask_.lock()) --old->maskUsers_;
    mask_.reset();
    if (m) {
        mask_ = m->weak_from_this();
        ++m->maskUsers_;
    }
    changed();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Point DisplayObject::mousePosition() {
    Stage* s = stage();
    return globalToLocal(s ? s->pointer() : Point{});
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix toSpace = concatenatedMatrix();
    if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
    // Children are included transformed one by one, which keeps boxes tight
    // under rotation of a child.
    return toSpace.apply(localBounds());
}

bool DisplayObject::hitTestPoint(Point stagePoint) {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return hitTestLocal(globalToLocal(stagePoint));
}

bool DisplayObject::hitTestLocal(Point local, bool asMask) {
    // A mask works by its shape whether or not it is shown.
    if (!visible_ && !asMask) return false;
    if (auto* m = mask()) {
        if (!m->hitTestLocal(m->globalToLocal(localToGlobal(local)), true)) return false;
    }
    if (hitContent(local)) return true;
    if (auto* c = dynamic_cast<Container*>(this)) {
        for (const auto& child : c->children()) {
            if (child->isMask() && !asMask) continue;
            if (child->hitTestLocal(child->matrix().inverted().apply(local), asMask)) return true;
        }
    }
    return false;
}

Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject& Container::addChild(ObjectPtr child) {
    return addChildAt(std::move(child), children_.size());
}

DisplayObject& Container::addChildAt(ObjectPtr child, size_t index) {
    if (child->parent_ == this) {
        setChildIndex(*child, std::min(index, children_.size() - 1));
        return *child;
    }
    if (child->parent_) child->parent_->removeChild(*child);
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    touched();
    return *children_[index];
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
    c->parent_ = nullptr;
    touched();
    return c;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChildAt(children_.size() - 1);
}

void Container::setChildIndex(DisplayObject& child, size_t index) {
    const int from = childIndex(child);
    if (from < 0) return;
    ObjectPtr c = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), c);
    touched();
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

ObjectPtr Container::findChildPtr(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name() == n) return c;
    return nullptr;
}

Rect Container::localBounds() const {
    Rect r = contentBounds();
    for (const auto& c : children_) r.include(c->matrix().apply(c->localBounds()));
    return r;
}

}  // namespace rt
