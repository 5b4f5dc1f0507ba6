/*
 * Walks the display tree depth first and writes what it shows as items in output pixels, bottom
 * first. A child normally passes through addChild, addMasked, addGlowing and addContent, each
 * settling one matter (placing and fading, mask, glow, drawing) before handing on, and containers
 * lead back to addChild. Inside a mask the middle steps are skipped. The memo tables are filled
 * during the walk and trimmed after it, so an image whose source items are unchanged is reused,
 * which also keeps its item equal to last frame's.
 */
#include "runtime/render/flattener.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "runtime/core/button.h"
#include "runtime/core/shape.h"
#include "runtime/render/compositor.h"
#include "runtime/render/glow.h"
#include "runtime/render/pixel.h"

namespace render {
namespace {

// Layers with less ink go into the list line by line: an image takes megabytes.
constexpr size_t kInkImageFrom = 64;
// A picture's faintest paint that counts as part of its shape is 1/32, as for the pointer.
constexpr double kPictureMaskStrength = 32;

bool isImage(const Item& item) {
    return std::holds_alternative<ImageItem>(item.drawing) || std::holds_alternative<PackedItem>(item.drawing);
}

// Can the item be faded as it is drawn, with no part of it showing through another?
bool fadesAlone(const Item& item) {
    // A fill and a stroke overlap along the outline, and two paths may overlap each other. Fading
    // such parts one by one would let the lower show through the upper, so only a single path with
    // one visible paint passes.
    if (const auto* shape = std::get_if<ShapeItem>(&item.drawing)) {
        const auto& paths = shape->geometry->paths;
        return paths.size() == 1 && !(paths[0].fill.visible() && paths[0].stroke.visible());
    }
    // A group without a mask is already laid down as one picture, so its alpha can simply be
    // multiplied: 0.5 inside 0.5 becomes 0.25.
    if (const auto* group = std::get_if<GroupItem>(&item.drawing)) return !group->mask;
    return isImage(item);
}

// Adds the items so that they fade as one picture: a lone simple item takes the alpha itself,
// others are wrapped in a group.
void addFaded(DisplayList items, double alpha, DisplayList& out) {
    if (items.empty()) return;
    if (items.size() == 1 && fadesAlone(items[0])) {
        items[0].alpha *= alpha;
        out.push_back(std::move(items[0]));
        return;
    }
    const DeviceBox box = boxOf(items);
    out.push_back({box, alpha, GroupItem{std::move(items), nullptr}});
}

// Gathers the layer and those inside it; false when it holds anything but plain layers.
bool gatherStrokes(const rt::VectorLayer& layer, const rt::Matrix& place, std::vector<Stroke>& out, size_t& segments) {
    // The layer's own ink goes in before that of its children, so it lies beneath them. On a false
    // result `out` may be partly filled and must not be used.
    if (!layer.segments().empty()) out.push_back({&layer, place});
    segments += layer.segments().size();
    return std::ranges::all_of(layer.children(), [&](const rt::ObjectPtr& child) {
        // Hidden children and masks are passed over, just as addChild does, and do not spoil the
        // result.
        if (!child->visible() || child->isMask()) return true;
        return child->kind() == rt::ObjectKind::Layer && child->alpha() >= 1 && !child->glow() && !child->mask() &&
               gatherStrokes(static_cast<const rt::VectorLayer&>(*child), place * child->matrix(), out, segments);
    });
}

}  // namespace

DisplayList Flattener::flatten(const rt::Stage& stage, const Viewport& view, std::optional<Clock::time_point> now,
                               Damage& inkDamage) {
    // Must be set before the walk, since addMasked places masks from it.
    stageToOutput_ = view.stageToOutput();
    inkDamage_ = &inkDamage;
    pictures_.beginFrame(view, now);
    DisplayList list;
    addChildren(stage, {.place = stageToOutput_, .within = view.stageBox()}, list);
    // Four bytes for each pixel of the stage box: 1000 x 500 gives 2,000,000, of which the shapes
    // are passed half.
    const size_t frameBytes = size_t(view.stageBox().area()) * 4;
    pictures_.endFrame(frameBytes);
    shapes_.endFrame(frameBytes / 2);
    text_.endFrame();
    // The memos drop what was not asked for since their last endFrame, so this has to come after
    // the walk.
    masks_.endFrame();
    halos_.endFrame();
    ink_.endFrame();
    return list;
}

void Flattener::addChildren(const rt::Container& container, const Setting& setting, DisplayList& out) {
    for (const auto& child : container.children()) addChild(*child, setting, out);
}

// `setting` is taken by value, so this child's matrix does not reach its siblings. A child with
// alpha of zero or less adds nothing.
void Flattener::addChild(const rt::DisplayObject& child, Setting setting, DisplayList& out) {
    if (!child.visible() || child.isMask()) return;
    setting.place = setting.place * child.matrix();
    // A mask counts by its shape, so alpha, masks and glows inside it are ignored.
    if (setting.inMask) {
        addContent(child, setting, out);
    } else if (child.alpha() >= 1) {
        addMasked(child, setting, out);
    } else if (child.alpha() > 0) {
        DisplayList items;
        addMasked(child, setting, items);
        addFaded(std::move(items), child.alpha(), out);
    }
}

void Flattener::addMasked(const rt::DisplayObject& object, Setting setting, DisplayList& out) {
    const rt::DisplayObject* mask = object.mask();
    if (!mask) return addGlowing(object, setting, out);

    // The mask lies where it is in the tree, whoever it masks.
    DisplayList shape;
    // Goes straight to addContent, because addChild would drop the object for being a mask.
    addContent(*mask, {.place = stageToOutput_ * mask->concatenatedMatrix(), .within = setting.within, .inMask = true},
               shape);
    // From here on the object is clipped to the mask's bounds, which keeps the group and any glow
    // image inside it small.
    const DeviceBox box = setting.within = boxOf(shape);
    // A mask that covers no pixels hides the object altogether.
    if (box.empty()) return;
    Derived& coverage = masks_[&object];
    // The box is derived from the same items, so comparing the items is enough. It also catches an
    // address that has passed to another object.
    if (coverage.from != shape) {
        coverage.image = coverageOf(shape, box);
        // With the factor 32 a coverage of 4 becomes 128, and 8 or more becomes 255.
        if (std::ranges::any_of(shape, isImage)) strengthen(coverage.image.get(), kPictureMaskStrength);
        // Moved last, since the steps above still read `shape`.
        coverage.from = std::move(shape);
    }
    GroupItem group{{}, coverage.image};
    addGlowing(object, setting, group.items);
    out.push_back({box, 1, std::move(group)});
}

void Flattener::addGlowing(const rt::DisplayObject& object, Setting setting, DisplayList& out) {
    if (!object.glow()) return addContent(object, setting, out);

    // Makes addLayer list its lines singly, so that new ink shows up when `items` is compared
    // below.
    setting.inGlow = true;
    DisplayList items;
    addContent(object, setting, items);
    if (items.empty()) return;
    rt::Glow glow = *object.glow();
    // The blur is given in the object's units. The length of each transformed axis scales it to
    // output pixels: a = 3, b = 4 turns a blurX of 4 into 20.
    glow.blurX *= std::hypot(setting.place.a, setting.place.b);
    glow.blurY *= std::hypot(setting.place.c, setting.place.d);
    const DeviceBox box = haloBox(items, glow, setting.within);
    Derived& halo = halos_[&object];
    // The box is compared too, as it also depends on `within`. The items are copied here because
    // they are still needed for the list.
    if (halo.from != items || halo.box != box || halo.glow != glow) halo = {items, box, glow, haloOf(items, glow, box)};
    // The halo goes in first, so that it lies beneath the drawing.
    out.push_back(imageOver(box, halo.image));
    std::ranges::move(items, std::back_inserter(out));
}

void Flattener::addContent(const rt::DisplayObject& object, const Setting& setting, DisplayList& out) {
    const auto add = [&out](std::optional<Item> item) {
        if (item) out.push_back(std::move(*item));
    };
    const auto addShape = [&](const std::shared_ptr<const rt::ShapeGeometry>& geometry) {
        // In a mask the shape is placed as a silhouette, so faint paint masks as fully as solid
        // paint.
        add(shapes_.place(object, {geometry, setting.place, setting.inMask}, setting.within));
    };
    switch (object.kind()) {
        case rt::ObjectKind::Shape: return addShape(static_cast<const rt::ShapeObject&>(object).geometryPtr());
        case rt::ObjectKind::Text: return addShape(text_.outline(static_cast<const rt::TextField&>(object)));
        case rt::ObjectKind::Picture:
            // Pictures are not told that they are in a mask; addMasked strengthens their coverage
            // instead.
            return add(pictures_.place(static_cast<const rt::PictureObject&>(object), setting.place, setting.within));
        case rt::ObjectKind::Button:
            // The state shown is a child like others, with its own matrix, alpha, mask and glow.
            if (const auto* shown = static_cast<const rt::Button&>(object).shown()) addChild(*shown, setting, out);
            return;
        case rt::ObjectKind::Layer: return addLayer(static_cast<const rt::VectorLayer&>(object), setting, out);
        case rt::ObjectKind::Clip:
        case rt::ObjectKind::Slot:
        case rt::ObjectKind::Stage: return addChildren(static_cast<const rt::Container&>(object), setting, out);
    }
}

void Flattener::addLayer(const rt::VectorLayer& layer, const Setting& setting, DisplayList& out) {
    // Shared by nested calls, which is harmless because it is not read again once addChildren is
    // reached.
    strokes_.clear();
    size_t segments = 0;
    // A mask or a glow is made again only when its items change, so it cannot be made from an ink image.
    if (!setting.inMask && !setting.inGlow && gatherStrokes(layer, setting.place, strokes_, segments) &&
        segments >= kInkImageFrom) {
        // The count includes inner layers: 40 segments here and 30 in a child make 70, enough for
        // one image. That image holds the children's ink as well, hence the return without
        // addChildren.
        InkImage& ink = ink_[&layer];
        ink.update(strokes_, setting.within, *inkDamage_);
        out.push_back(imageOver(setting.within, ink.image()));
        return;
    }
    for (size_t i = 0; i < layer.segments().size(); ++i) {
        InkLine line = InkLine::of(layer.segments(), i, setting.place);
        if (setting.inMask) line.argb = kOpaque;
        // Lines wholly outside the visible box are left out of the list.
        if (const DeviceBox box = line.box(setting.within); !box.empty()) out.push_back({box, 1, line});
    }
    addChildren(layer, setting, out);
}

}  // namespace render
