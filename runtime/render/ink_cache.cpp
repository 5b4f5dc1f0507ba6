/*
 * Keeps an image of a layer's ink between frames and adds just the new segments when it can. keep
 * lists the layer and its inner layers with collect, asks canAppend whether the old image still
 * holds, then draws the additions or starts over with redraw. paint copies that image to the
 * output, or draws the segments directly when there is none. endFrame must follow the painting of
 * each frame, as it drops entries that were not used.
 */
#include "runtime/render/ink_cache.h"

#include <algorithm>

#include "runtime/render/frame_sweep.h"
#include "runtime/render/paint.h"

namespace render {
namespace {

// Compared exactly, since new ink under even a slightly different matrix would not line up with
// the old.
bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

void applyPlace(cairo_t* cr, const cairo_matrix_t& device, const rt::Matrix& m) {
    // Starts from the device matrix each time, so that one item's placement does not add to the
    // last one's.
    cairo_set_matrix(cr, &device);
    cairo_matrix_t local{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &local);
}

}  // namespace

// Lists the layer and its visible inner layers, bottom first, with places and alphas multiplied
// down the tree: 0.5 inside 0.5 is stored as 0.25. On false, `out` is incomplete and has to be
// discarded.
bool InkCache::collect(const rt::VectorLayer& layer, const rt::Matrix& place, double alpha, std::vector<Item>& out) {
    Item item;
    item.layer = &layer;
    // The raw pointer alone cannot tell a layer from a later one at the same address; the weak
    // reference can.
    item.alive = layer.weak_from_this();
    item.segments = layer.segments().size();
    item.clears = layer.clearCount();
    item.place = place;
    item.alpha = alpha;
    out.push_back(std::move(item));
    for (const auto& child : layer.children()) {
        if (!child->visible() || child->isMask()) continue;
        auto* sub = dynamic_cast<const rt::VectorLayer*>(child.get());
        // The top layer's own mask and glow are not looked at, only those of the layers inside it.
        if (!sub || sub->mask() || sub->glow()) return false;
        if (!collect(*sub, place * sub->matrix(), alpha * sub->alpha(), out)) return false;
    }
    return true;
}

// True when the image can be kept and added to: same size and matrix, each earlier item unchanged
// apart from added segments, and the new ink on top of the old.
bool InkCache::canAppend(const Entry& e, const std::vector<Item>& now, const cairo_matrix_t& device, int w, int h) {
    if (!e.image || e.w != w || e.h != h || !sameMatrix(e.device, device)) return false;
    if (now.size() < e.items.size()) return false;  // a stroke layer went
    size_t lastInked = 0;
    bool anyInk = false;
    for (size_t i = 0; i < e.items.size(); ++i) {
        const Item& was = e.items[i];
        const Item& is = now[i];
        // A layer inserted, hidden or reordered below the top shifts the list, so the pointers
        // differ here and force a redraw.
        if (is.layer != was.layer || was.alive.expired() || is.clears != was.clears || !(is.place == was.place) ||
            is.alpha != was.alpha || is.segments < was.segments)
            return false;
        if (was.segments > 0) {
            lastInked = i;
            anyInk = true;
        }
    }
    // New ink must land above all ink drawn so far, or the image's order would be wrong.
    for (size_t i = 0; i < now.size(); ++i) {
        const size_t drawn = i < e.items.size() ? e.items[i].segments : 0;
        // If A has 10 segments and B above it has 5, an 11th in A belongs beneath B's ink and
        // forces a redraw, while a 6th in B can simply be added.
        if (now[i].segments > drawn && anyInk && i < lastInked) return false;
    }
    return true;
}

DeviceBox InkCache::drawNew(cairo_t* cr, const cairo_matrix_t& device, const Item& item, size_t from, int w, int h) {
    const auto& segs = item.layer->segments();
    // Items with nothing new end here, which lets keep call this for the whole list.
    if (from >= segs.size()) return {};
    applyPlace(cr, device, item.place);
    paintSegments(cr, segs.data() + from, segs.size() - from, item.alpha);
    rt::Rect r;
    double widest = 0;
    for (size_t i = from; i < segs.size(); ++i) {
        r.include(segs[i].from);
        r.include(segs[i].to);
        widest = std::max(widest, segs[i].style.width);
    }
    // A stroke reaches half its width to either side of its line. The box is worked out while the
    // item's matrix is still set on `cr`.
    return deviceBox(cr, r.inflated(widest / 2), 1, w, h);
}

void InkCache::redraw(Entry& e, const std::vector<Item>& now, const cairo_matrix_t& device, int w, int h) {
    ++fullRedraws_;
    if (!e.image || e.w != w || e.h != h) {
        e.image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        e.w = w;
        e.h = h;
    }
    ContextPtr cr(cairo_create(e.image.get()));
    // An image of the right size is reused, so the old ink has to be wiped, and the operator put
    // back before drawing.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    for (const auto& item : now) drawNew(cr.get(), device, item, 0, w, h);
    e.device = device;
}

const InkCache::Kept* InkCache::keep(cairo_t* cr, const rt::VectorLayer& layer, int w, int h) {
    std::vector<Item> now;
    if (!collect(layer, rt::Matrix{}, 1, now)) return nullptr;
    size_t total = 0;
    for (const auto& item : now) total += item.segments;
    // Below the limit the image is given up and null returned, so paint draws the segments
    // themselves. A pointer returned earlier for this layer is then no longer valid.
    if (total < kCacheFrom) {
        entries_.erase(&layer);
        return nullptr;
    }
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    Entry& e = entries_[&layer];
    if (e.alive.lock().get() != &layer) {  // new, or an old layer's address reused
        e = Entry{};
        e.alive = layer.weak_from_this();
    }
    DeviceBox changed;
    if (canAppend(e, now, device, w, h)) {
        ContextPtr icr(cairo_create(e.image.get()));
        for (size_t i = 0; i < now.size(); ++i) {
            // Starts at the count already in the image, or at 0 for a layer that was not there
            // before.
            const DeviceBox b = drawNew(icr.get(), device, now[i], i < e.items.size() ? e.items[i].segments : 0, w, h);
            if (!b.empty()) changed = changed.empty() ? b : changed.join(b);
        }
    } else {
        redraw(e, now, device, w, h);
        changed = DeviceBox{0, 0, w, h};
    }
    // Stored only now, because the loop above needs the old counts.
    e.items = std::move(now);
    e.lastUsed = frame_;
    // A pixel more for smoothing; most of the image is empty.
    const uint64_t before = e.kept.serial;
    // Set again each time, since redraw may have replaced the image. The entry still owns it.
    e.kept.image = e.image.get();
    e.kept.box = deviceBox(cr, layer.localBounds(), 1, w, h);
    // The serial moves only when pixels changed. The counter is shared by the images, so one may
    // go from 7 to 9; `before` is then 7, and `changed` is the difference between the two.
    if (!changed.empty()) {
        e.kept.before = before;
        e.kept.serial = ++serial_;
        e.kept.changed = changed;
    }
    return &e.kept;
}

bool InkCache::paint(cairo_t* cr, const rt::VectorLayer& layer, double alpha, int w, int h) {
    if (const Kept* kept = keep(cr, layer, w, h)) {
        // No ink on the output still counts as painted.
        if (kept->box.empty()) return true;
        cairo_save(cr);
        // The image is already in output pixels, so the layer's matrix must not be applied a
        // second time.
        cairo_identity_matrix(cr);
        // Whole pixels: a plain blend, no clip coverage to work out.
        cairo_rectangle(cr, kept->box.x0, kept->box.y0, kept->box.width(), kept->box.height());
        cairo_clip(cr);
        cairo_set_source_surface(cr, kept->image, 0, 0);
        if (alpha < 1)
            cairo_paint_with_alpha(cr, alpha);
        else
            cairo_paint(cr);
        cairo_restore(cr);
        return true;
    }
    std::vector<Item> now;
    // keep gives null both for too little ink and for a layer it cannot handle; collecting again
    // tells the two apart.
    if (!collect(layer, rt::Matrix{}, 1, now)) return false;
    for (const auto& item : now) {
        if (item.segments == 0) continue;
        // Each item's matrix is relative to the caller's, so that one is restored after every
        // item.
        cairo_save(cr);
        cairo_matrix_t local{item.place.a, item.place.b, item.place.c, item.place.d, item.place.tx, item.place.ty};
        cairo_transform(cr, &local);
        paintSegments(cr, item.layer->segments().data(), item.segments, item.alpha * alpha);
        cairo_restore(cr);
    }
    return true;
}

// Also moves `frame_` on, so a second call with no painting between would drop the remaining
// images.
void InkCache::endFrame() {
    sweepUnused(entries_, frame_, [](const auto& e) { return e.alive.expired(); });
}

}  // namespace render
