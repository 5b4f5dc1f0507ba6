/*
 * Lays text fields out with Pango and turns each run of glyphs into a filled path. outline keeps a
 * result per field beside copies of the inputs it came from, and goes through layOut and outlineOf
 * again only when one of them differs; measure takes its ink from that same outline. Layout has
 * its own scale, set by the first run, so lengths are divided by unitOf on the way in and
 * multiplied by it on the way out.
 */
#include "runtime/render/text_outliner.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "runtime/render/fonts.h"
#include "runtime/render/surface.h"

namespace render {
namespace {

// Every field is laid out as if its first run had this size, and its outline scaled: each size that Pango sees
// costs a search of the fonts, and stays in its caches.
constexpr double kLayoutSize = 128;
// Pango counts in 1024ths, in an int.
constexpr double kWidestBox = 1e6, kLargestFont = 1e4, kSmallestFont = 0.1;

// The length in the field of one unit of its layout.
double unitOf(const rt::TextField& field) {
    // A first run of size 32 gives 32 / 128 = 0.25: a box 200 wide is laid out 800 wide and its
    // outline shrunk to a quarter. The lower limit also serves fields without runs, and keeps
    // callers from dividing by zero.
    return std::max(field.runs().empty() ? 0 : field.runs().front().style.size, kSmallestFont) / kLayoutSize;
}

using DescriptionPtr = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// Sizes keep their proportion to the first run: after one of 32, a run of 16 is asked for at 16 /
// 0.25 = 64. The size is absolute because one in points would depend on the resolution.
DescriptionPtr describe(const rt::TextStyle& s, double unit) {
    DescriptionPtr d(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(d.get(), fontFamilyFor(s.font).c_str());
    pango_font_description_set_absolute_size(d.get(),
                                             std::clamp(s.size / unit, kSmallestFont, kLargestFont) * PANGO_SCALE);
    pango_font_description_set_weight(d.get(), s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return d;
}

// A colour attribute only makes Pango start new glyphs where a run starts; colourAt gives the colour.
PangoAttrList* attributesOf(const std::vector<rt::TextRun>& runs, double unit) {
    PangoAttrList* list = pango_attr_list_new();
    guint start = 0;
    for (const rt::TextRun& run : runs) {
        // Pango counts attribute ranges in bytes of UTF-8, as size() does.
        const guint end = start + guint(run.text.size());
        // The run's start serves as the red value, so that neighbours in the same font still
        // differ. The font attribute copies its description, so the temporary may go.
        for (PangoAttribute* attribute : {pango_attr_font_desc_new(describe(run.style, unit).get()),
                                          pango_attr_foreground_new(guint16(start), 0, 0)}) {
            attribute->start_index = start;
            attribute->end_index = end;
            // The list takes ownership of the attribute.
            pango_attr_list_insert(list, attribute);
        }
        start = end;
    }
    return list;
}

// Takes the length of each run off the offset until it falls inside one: with runs of 5 and 3
// bytes, offset 6 is byte 1 of the second. Past the end, the colour is a default one.
rt::Color colourAt(const std::vector<rt::TextRun>& runs, size_t offset) {
    for (const rt::TextRun& run : runs) {
        if (offset < run.text.size()) return run.style.color;
        offset -= run.text.size();
    }
    return {};
}

GObjectPtr<PangoLayout> layOut(PangoContext* context, const rt::TextField& field) {
    GObjectPtr<PangoLayout> owned(pango_layout_new(context));
    PangoLayout* layout = owned.get();
    pango_layout_set_font_description(layout, describe(field.style(), unitOf(field)).get());
    // The widest box comes to 1e6 * 1024, about 1.02e9, which still fits an int.
    const int width = pango_units_from_double(std::clamp(field.width() / unitOf(field), 0.0, kWidestBox));
    // A width of -1 turns wrapping off; cornerOf then does the aligning about the origin.
    pango_layout_set_width(layout, field.onBaseline() ? -1 : width);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, field.align() == rt::TextAlign::Center  ? PANGO_ALIGN_CENTER
                                       : field.align() == rt::TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                               : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, field.text().c_str(), -1);
    PangoAttrList* attributes = attributesOf(field.runs(), unitOf(field));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
    return owned;
}

// Where the layout's top left corner lies from the field's origin.
rt::Point cornerOf(PangoLayout* layout, const rt::TextField& field) {
    // A boxed field starts at its origin. On a baseline, that of the first line goes to y = 0 and
    // the width is shared about x = 0: a layout 100 wide with a share of one half starts at -50.
    // All this is in layout units.
    if (!field.onBaseline()) return {};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return {-pango_units_to_double(logical.width) * rt::shareLeftOfOrigin(field.align()),
            -pango_units_to_double(pango_layout_get_baseline(layout))};
}

rt::VectorPath outlineOf(const PangoGlyphItem& glyphs, const rt::Matrix& toField) {
    // Unbounded: Cairo drops the glyphs that lie outside the surface.
    const SurfacePtr nowhere(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const ContextPtr cr(cairo_create(nowhere.get()));
    // With no current point, the glyphs start at 0, 0 on their baseline; toField carries them to
    // their place.
    pango_cairo_glyph_string_path(cr.get(), glyphs.item->analysis.font, glyphs.glyphs);
    cairo_path_t* path = cairo_copy_path(cr.get());
    rt::VectorPath out;
    // Cairo's path is a flat array in which each header is followed by its points, and length
    // counts both. A curve has length 4, so entries 1 to 3 fill p[0] to p[2]; a close has length 1
    // and no points.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        using Op = rt::PathCommand::Op;
        const cairo_path_data_t* data = &path->data[i];
        rt::PathCommand& command = out.commands.emplace_back();
        command.op = data->header.type == CAIRO_PATH_MOVE_TO    ? Op::Move
                     : data->header.type == CAIRO_PATH_LINE_TO  ? Op::Line
                     : data->header.type == CAIRO_PATH_CURVE_TO ? Op::Cubic
                                                                : Op::Close;
        for (int p = 1; p < data->header.length; ++p)
            command.p[p - 1] = toField.apply(rt::Point{data[p].point.x, data[p].point.y});
    }
    cairo_path_destroy(path);
    // The outline is kept across frames, so the slack left by growing is given back.
    out.commands.shrink_to_fit();
    return out;
}

// Outlines are never hit-tested, so they get bounds but no contours.
rt::ShapeGeometry outlineOf(PangoLayout* layout, const rt::TextField& field) {
    rt::ShapeGeometry shape;
    const rt::Point corner = cornerOf(layout, field);
    // The corner is in layout units, so it has to be applied before the scale.
    const rt::Matrix toField =
        rt::Matrix{.a = unitOf(field), .d = unitOf(field)} * rt::Matrix{.tx = corner.x, .ty = corner.y};
    const auto length = pango_units_to_double;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        const PangoGlyphItem* glyphs = pango_layout_iter_get_run_readonly(it);
        // Pango ends each line with a null run. In a do-while loop, continue goes to the
        // condition, so the iterator still moves on.
        if (!glyphs || !glyphs->item->analysis.font) continue;
        PangoRectangle ink{}, logical{};
        pango_layout_iter_get_run_extents(it, &ink, &logical);
        // Runs without ink, such as spaces, would only add empty paths.
        if (ink.width <= 0) continue;
        const rt::Matrix pen{.tx = length(logical.x), .ty = length(pango_layout_iter_get_baseline(it))};
        shape.paths.push_back(outlineOf(*glyphs, toField * pen));
        // The offset is in bytes from the start of the whole text, as colourAt expects. One colour
        // does for all the glyphs, because attributesOf makes them break where a run starts.
        shape.paths.back().fill = rt::Paint::solid(colourAt(field.runs(), size_t(glyphs->item->offset)));
        shape.bounds.include(
            toField.apply(rt::Rect::fromXYWH(length(ink.x), length(ink.y), length(ink.width), length(ink.height))));
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return shape;
}

bool sameRuns(const std::vector<rt::TextRun>& a, const std::vector<rt::TextRun>& b) {
    return std::ranges::equal(a, b,
                              [](const auto& x, const auto& y) { return x.text == y.text && x.style == y.style; });
}

}  // namespace

void GObjectRelease::operator()(void* object) const {
    g_object_unref(object);
}

TextOutliner::TextOutliner() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Outlines must not depend on the scale they are drawn at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options);
    // The context has taken a copy of the options.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

const std::shared_ptr<const rt::ShapeGeometry>& TextOutliner::outline(const rt::TextField& field) {
    Outline& kept = outlines_[&field];
    // Nothing checks that the address still belongs to the same field: the copied inputs alone
    // decide.
    if (!kept.shape || !sameRuns(kept.runs, field.runs()) || kept.style != field.style() ||
        kept.align != field.align() || kept.width != field.width() || kept.onBaseline != field.onBaseline()) {
        // A changed field gets a new object instead of an edited one, so whoever still holds the
        // old pointer keeps a complete outline.
        auto shape = std::make_shared<rt::ShapeGeometry>(outlineOf(layOut(context_.get(), field).get(), field));
        kept = {field.runs(), field.style(), field.align(), field.width(), field.onBaseline(), std::move(shape)};
    }
    return kept.shape;
}

TextMeasure TextOutliner::measure(const rt::TextField& field) {
    TextMeasure out{.ink = outline(field)->bounds, .missing = {}};
    // Asked of the font itself: the layout would borrow the glyph from whatever font the machine has.
    for (const rt::TextRun& run : field.runs()) {
        // Uses the layout's unit, so the font is looked up at the size the outline used. If none
        // is found, every character of the run but a newline counts as missing.
        const GObjectPtr<PangoFont> font(
            pango_context_load_font(context_.get(), describe(run.style, unitOf(field)).get()));
        // Steps by whole UTF-8 characters. One that occurs twice is listed twice.
        for (const char* c = run.text.c_str(); *c; c = g_utf8_next_char(c))
            if (*c != '\n' && !(font && pango_font_has_char(font.get(), g_utf8_get_char(c))))
                out.missing.emplace_back(c, static_cast<const char*>(g_utf8_next_char(c)));
    }
    return out;
}

}  // namespace render
