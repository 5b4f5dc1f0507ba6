/*
 * Draws text fields straight onto a Cairo context with Pango, and measures them. Painting and
 * measuring both get their layout from layoutFor, which keeps one per field and has build renew it
 * when it has gone stale, so the two agree on line breaks and positions. Each use stamps the entry
 * with the frame counter, by which endFrame sweeps the entries.
 */
#include "runtime/render/text_painter.h"

#include <pango/pangocairo.h>

#include "runtime/render/fonts.h"
#include "runtime/render/frame_sweep.h"
#include "runtime/render/paint.h"

namespace render {
namespace {

// The caller owns the result and must free it.
PangoFontDescription* describe(const rt::TextStyle& s) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, fontFamilyFor(s.font).c_str());
    pango_font_description_set_absolute_size(d, s.size * PANGO_SCALE);
    pango_font_description_set_weight(d, s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return d;
}

guint16 colour16(uint32_t rgb, int shift) {
    // Multiplying by 257 repeats the byte, so the full range is kept: 0x80 becomes 0x8080 and 0xFF
    // becomes 0xFFFF.
    return guint16(((rgb >> shift) & 0xFF) * 257);
}

void addRunAttributes(PangoAttrList* list, const rt::TextStyle& s, guint start, guint end) {
    auto put = [&](PangoAttribute* a) {
        // The range is in bytes and leaves out its end. Inserting hands the attribute over to the
        // list.
        a->start_index = start;
        a->end_index = end;
        pango_attr_list_insert(list, a);
    };
    PangoFontDescription* d = describe(s);
    put(pango_attr_font_desc_new(d));
    // The attribute has made its own copy.
    pango_font_description_free(d);
    put(pango_attr_foreground_new(colour16(s.color.rgb, 16), colour16(s.color.rgb, 8), colour16(s.color.rgb, 0)));
    if (s.color.alpha < 1) put(pango_attr_foreground_alpha_new(guint16(s.color.alpha * 65535)));
}

bool sameRuns(const std::vector<rt::TextRun>& a, const std::vector<rt::TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || !(a[i].style == b[i].style)) return false;
    return true;
}

// Where the layout's top left corner lies in the field's coordinates.
rt::Point cornerOf(PangoLayout* layout, const rt::TextField& field) {
    // A boxed field starts at its origin. On a baseline, the first line's baseline is put at y =
    // 0, and a layout 80 wide whose share left of the origin is 1 starts at x = -80.
    if (!field.onBaseline()) return {};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return {-pango_units_to_double(logical.width) * rt::shareLeftOfOrigin(field.align()),
            -pango_units_to_double(pango_layout_get_baseline(layout))};
}

}  // namespace

void TextPainter::LayoutRelease::operator()(PangoLayout* l) const {
    g_object_unref(l);
}

TextPainter::TextPainter() {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Layouts must not depend on the scale they are drawn at.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, opts);
    cairo_font_options_destroy(opts);
    pango_context_set_round_glyph_positions(context_, FALSE);
}

TextPainter::~TextPainter() {
    // As a member, the map would outlive this body; clearing it here releases the layouts while
    // the context is still held.
    entries_.clear();
    g_object_unref(context_);
}

void TextPainter::build(Entry& e, const rt::TextField& field) {
    // These copies are what layoutFor compares with the field at the next call.
    e.runs = field.runs();
    e.style = field.style();
    e.align = field.align();
    e.width = field.width();
    e.layout.reset(pango_layout_new(context_));
    PangoLayout* layout = e.layout.get();
    PangoFontDescription* base = describe(field.style());
    // The base font counts where no attribute reaches, as for the line height of an empty text.
    pango_layout_set_font_description(layout, base);
    pango_font_description_free(base);
    // Pango's units are 1024ths, so a width of 200 becomes 204800; -1 turns wrapping off.
    pango_layout_set_width(layout, field.onBaseline() ? -1 : int(field.width() * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, field.align() == rt::TextAlign::Center  ? PANGO_ALIGN_CENTER
                                       : field.align() == rt::TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                               : PANGO_ALIGN_LEFT);
    PangoAttrList* attrs = pango_attr_list_new();
    std::string all;
    // A field without runs is treated as one run in its own style. Otherwise the text is joined
    // from the runs, so that starts and ends are offsets into the very string Pango gets: runs of
    // 5 and 3 bytes cover 0 to 5 and 5 to 8.
    if (field.runs().empty()) {
        all = field.text();
        addRunAttributes(attrs, field.style(), 0, guint(all.size()));
    } else {
        for (const auto& run : field.runs()) {
            const auto start = guint(all.size());
            all += run.text;
            addRunAttributes(attrs, run.style, start, guint(all.size()));
        }
    }
    pango_layout_set_text(layout, all.c_str(), int(all.size()));
    pango_layout_set_attributes(layout, attrs);
    // The layout keeps its own reference.
    pango_attr_list_unref(attrs);
}

PangoLayout* TextPainter::layoutFor(const rt::TextField& field) {
    Entry& e = entries_[&field];
    // The map is keyed by address, which a new field can take over from a freed one, so identity
    // is checked through the weak pointer. The field must be owned by a shared_ptr, or
    // shared_from_this throws.
    auto self = std::static_pointer_cast<const rt::DisplayObject>(field.shared_from_this());
    // A missing layout has to be tested first, as the last condition reads the layout's text. That
    // one matters only without runs, since runs carry their own text.
    const bool stale = !e.layout || e.field.lock() != self || !(e.style == field.style()) || e.align != field.align() ||
                       e.width != field.width() || !sameRuns(e.runs, field.runs()) ||
                       (field.runs().empty() && pango_layout_get_text(e.layout.get()) != field.text());
    if (stale) {
        e.field = self;
        build(e, field);
    }
    e.lastUsed = frame_;
    return e.layout.get();
}

void TextPainter::paint(cairo_t* cr, const rt::TextField& field, double alpha) {
    PangoLayout* layout = layoutFor(field);
    const rt::Point corner = cornerOf(layout, field);
    cairo_save(cr);
    cairo_translate(cr, corner.x, corner.y);
    // Faded one by one, glyphs that overlap would show through each other. They are drawn solid
    // into a group first, and the group is faded as a whole.
    if (alpha < 1) {
        PangoRectangle ink{};
        pango_layout_get_extents(layout, &ink, nullptr);
        // The clip keeps the group as small as the ink, with one unit more on each side for
        // smoothed edges.
        cairo_rectangle(cr, double(ink.x) / PANGO_SCALE - 1, double(ink.y) / PANGO_SCALE - 1,
                        double(ink.width) / PANGO_SCALE + 2, double(ink.height) / PANGO_SCALE + 2);
        cairo_clip(cr);
        cairo_push_group(cr);
        pango_cairo_show_layout(cr, layout);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    } else {
        pango_cairo_show_layout(cr, layout);
    }
    // Also undoes the clip, the shift to the corner and the group set as source.
    cairo_restore(cr);
}

TextMeasure TextPainter::measure(const rt::TextField& field) {
    TextMeasure out;
    PangoLayout* layout = layoutFor(field);
    PangoRectangle ink{};
    pango_layout_get_extents(layout, &ink, nullptr);
    const rt::Point corner = cornerOf(layout, field);
    // Without ink, as for an empty text or one of spaces, the rectangle keeps its default.
    if (ink.width > 0)
        out.ink = rt::Rect::fromXYWH(corner.x + pango_units_to_double(ink.x), corner.y + pango_units_to_double(ink.y),
                                     pango_units_to_double(ink.width), pango_units_to_double(ink.height));
    // Asked of the font itself: the layout would borrow the glyph from whatever font the machine has.
    for (const rt::TextRun& run : field.runs()) {
        PangoFontDescription* description = describe(run.style);
        // Null when nothing matches; every character of the run except newlines is then missing.
        PangoFont* font = pango_context_load_font(context_, description);
        pango_font_description_free(description);
        for (const char* c = run.text.c_str(); *c; c = g_utf8_next_char(c))
            if (*c != '\n' && !(font && pango_font_has_char(font, g_utf8_get_char(c))))
                out.missing.emplace_back(c, static_cast<const char*>(g_utf8_next_char(c)));
        // Loading gave a reference of our own, to be dropped for each run.
        if (font) g_object_unref(font);
    }
    return out;
}

void TextPainter::endFrame() {
    sweepUnused(entries_, frame_);
}

}  // namespace render
