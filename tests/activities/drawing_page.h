#pragma once
// A page that is drawn on, worked as a child would and seen as its layers of ink.
#include <ostream>

#include "runtime/core/vector_layer.h"
#include "tests/support/page.h"

namespace rt {
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << point.x << "," << point.y;
}
}  // namespace rt

namespace course {

using Points = std::vector<rt::Point>;
using Counts = std::vector<size_t>;

class DrawingPage : public Page {
public:
    using Page::Page;

    bool isBoard() const { return root().findChild("huabu") != nullptr; }
    rt::VectorLayer& canvas() const { return get<rt::VectorLayer>(isBoard() ? "huabu" : "sp"); }
    rt::Rect box() const { return get(isBoard() ? "huabu_mask" : "ss").boundsIn(nullptr); }
    // From the top left corner of the region's box.
    rt::Point at(double dx, double dy) const { return {box().left + dx, box().top + dy}; }
    rt::Point windowButton() { return pointOn(host().root().child("_normal")); }

    // A frame passes after each move, so that a cursor keeps up.
    void glide(const Points& points) {
        for (const rt::Point& point : points) {
            moveTo(point);
            step();
        }
    }
    void pressAlong(const Points& points) {
        glide({points.front()});
        press();
        glide(points);
    }
    void draw(const Points& points) {
        pressAlong(points);
        release();
    }
    // With the cursor come to rest on the pointer.
    void tap(std::string_view name) {
        draw({pointOn(get(name))});
        settle();
    }

    const std::vector<rt::Segment>& stroke(size_t index) const {
        return dynamic_cast<rt::VectorLayer&>(canvas().childAt(index)).segments();
    }
    // The segments of each stroke, oldest first.
    Counts strokes() const {
        Counts counts;
        for (size_t i = 0; i < canvas().numChildren(); ++i) counts.push_back(stroke(i).size());
        return counts;
    }
    bool showsInk(rt::Point point) const { return canvas().hitTestPoint(point); }

    rt::Point placeOf(std::string_view name) const { return get(name).localToGlobal({}); }
    // From the top down.
    Strings topNames(size_t count) const {
        Strings names;
        for (size_t i = 1; i <= count; ++i) names.push_back(root().childAt(root().numChildren() - i).name());
        return names;
    }
};

// A point on the drawing of a pen whose origin is at `tip`.
inline rt::Point onPenAt(rt::Point tip) {
    return {tip.x + 43, tip.y - 55};
}

}  // namespace course
