/*
 * Tests bounding boxes and origins on the built page and hands each outcome to Page::expect with
 * the instance to blame. The rules loop over pairs or triples of instances and have no early exit.
 * The line rule adds a segment test, crosses(), and the snap rule moves a box before comparing it.
 */
#include "tools/check_content/placement_rules.h"

#include <algorithm>

namespace check {
namespace {

bool crosses(rt::Point from, rt::Point to, const rt::Rect& box) {
    rt::Rect span;
    span.include(from);
    span.include(to);
    if (!span.intersects(box)) return false;
    // Then it misses only if all four corners lie on one side of it.
    const auto side = [&](double x, double y) {
        // The sign tells the side. From (0,0) to (10,10), a box from (6,0) to (8,2) gives -60,
        // -80, -40 and -60: no crossing, though the box overlaps the span.
        return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
    };
    const auto [least, most] = std::minmax(
        {side(box.left, box.top), side(box.right, box.top), side(box.left, box.bottom), side(box.right, box.bottom)});
    return least <= 0 && most >= 0;
}

}  // namespace

void requireApart(Page& page, const Instances& these, const Instances& those) {
    // The equality test lets one list be passed as both arguments.
    for (const Instance& one : these)
        for (const Instance& other : those)
            page.expect(one == other || !one.box().intersects(other.box()), one, "touches " + other.path());
}

void requireClearLine(Page& page, const Instance& from, const Instance& to, const Instances& items) {
    for (const Instance& item : items)
        page.expect(item == from || item == to || !crosses(from.origin(), to.origin(), item.box()), from,
                    "its line to " + to.path() + " crosses " + item.path());
}

void requireCleanSnaps(Page& page, const Instances& pieces, const Instances& targets) {
    for (const Instance& piece : pieces)
        for (const Instance& target : targets) {
            // A piece with origin x 10 and a target at x 50 give tx 40, so a box over 5..15 lands
            // on 45..55.
            const rt::Matrix snap{.tx = target.origin().x - piece.origin().x,
                                  .ty = target.origin().y - piece.origin().y};
            const rt::Rect snapped = snap.apply(piece.box());
            for (const Instance& other : targets)
                page.expect(other == target || !snapped.intersects(other.box()), target,
                            "a piece snapped onto it touches " + other.path());
        }
}

void requireFreeOrigin(Page& page, const Instance& cursor) {
    page.expect(!cursor.object().hitTestLocal({}, /*asMask=*/true), cursor, "its drawing covers its origin");
}

}  // namespace check
