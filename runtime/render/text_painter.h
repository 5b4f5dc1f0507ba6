#pragma once
// Text fields laid out with Pango; layouts are kept while a field's text and
// style stay the same.
#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/text_field.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace render {

struct TextMeasure {
    rt::Rect ink;                      // in the field's own coordinates; empty when nothing shows
    std::vector<std::string> missing;  // characters (UTF-8) that the font named for them lacks
};

class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void paint(cairo_t* cr, const rt::TextField& field, double alpha);
    TextMeasure measure(const rt::TextField& field);
    // Forgets the layouts of fields not drawn since the last call.
    void endFrame();

private:
    struct LayoutRelease {
        void operator()(PangoLayout* l) const;
    };
    struct Entry {
        std::weak_ptr<const rt::DisplayObject> field;
        std::vector<rt::TextRun> runs;  // what the layout was made from
        rt::TextStyle style;
        rt::TextAlign align = rt::TextAlign::Left;
        double width = 0;
        std::unique_ptr<PangoLayout, LayoutRelease> layout;
        uint64_t lastUsed = 0;
    };
    PangoLayout* layoutFor(const rt::TextField& field);
    void build(Entry& e, const rt::TextField& field);

    PangoContext* context_ = nullptr;
    std::map<const rt::TextField*, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace render
