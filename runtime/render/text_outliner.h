#pragma once
// Text fields laid out with Pango and turned into outlines. Outlines are drawn like any shape, at any scale, and
// spare Cairo's glyph caches an image of every letter at every step of a tween.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/text_field.h"
#include "runtime/render/frame_memo.h"

typedef struct _PangoContext PangoContext;  // NOLINT(bugprone-reserved-identifier): Pango's own name

namespace render {

struct TextMeasure {
    rt::Rect ink;                      // in the field's own coordinates; empty when nothing shows
    std::vector<std::string> missing;  // characters (UTF-8) that the font named for them lacks
};

struct GObjectRelease {
    void operator()(void* object) const;
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

class TextOutliner {
public:
    TextOutliner();

    // In the field's own coordinates; the same object for as long as the field's text and style stay.
    const std::shared_ptr<const rt::ShapeGeometry>& outline(const rt::TextField& field);
    TextMeasure measure(const rt::TextField& field);
    // Forgets the outlines not asked for since the last call.
    void endFrame() { outlines_.endFrame(); }

private:
    struct Outline {
        std::vector<rt::TextRun> runs;
        rt::TextStyle style;
        rt::TextAlign align = rt::TextAlign::Left;
        double width = 0;
        bool onBaseline = false;
        std::shared_ptr<const rt::ShapeGeometry> shape;
    };

    GObjectPtr<PangoContext> context_;
    FrameMemo<Outline> outlines_;
};

}  // namespace render
