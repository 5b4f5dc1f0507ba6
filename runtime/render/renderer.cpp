/*
 * Brings a target up to date by flattening the stage to a display list, gathering the boxes where
 * it differs from the last list, and composing those alone. Stills and updates share one path; a
 * still first disowns the target's pixels and passes no time.
 */
#include "runtime/render/renderer.h"

#include "runtime/render/compositor.h"
#include "runtime/render/damage.h"
#include "runtime/render/pixel.h"

namespace render {

void Renderer::render(const rt::Stage& stage, cairo_surface_t* target) {
    invalidate();
    draw(stage, target, std::nullopt);
}

std::vector<DeviceBox> Renderer::update(const rt::Stage& stage, cairo_surface_t* target, Clock::time_point now) {
    return draw(stage, target, now);
}

std::vector<DeviceBox> Renderer::draw(const rt::Stage& stage, cairo_surface_t* target,
                                      std::optional<Clock::time_point> now) {
    cairo_surface_flush(target);
    const Canvas canvas(target);
    if (canvas.box().empty()) return {};
    const Viewport view = Viewport::fit(canvas.box().width(), canvas.box().height());

    Damage damage;
    DisplayList list = flattener_.flatten(stage, view, now, damage);
    // The lists can be compared only if the target still holds the last one at this size. The
    // border is filled here because composing is cut to the stage's box.
    if (targetHoldsShown_ && output_ == canvas.box()) {
        damage.addDifference(shown_, list);
    } else {
        damage.add(canvas.box());
        if (view.stageBox() != canvas.box()) canvas.fill(kOpaque | kBorder);
    }
    shown_ = std::move(list);
    output_ = canvas.box();
    targetHoldsShown_ = true;

    for (const DeviceBox& box : damage.boxes())
        compose(canvas.part(box).part(view.stageBox()), shown_, kOpaque | kStageColor);
    cairo_surface_mark_dirty(target);
    return damage.boxes();
}

}  // namespace render
