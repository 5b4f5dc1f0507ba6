#pragma once
#include <string>
#include <vector>

#include "runtime/core/display_object.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

// How much of a baseline text's width lies to the left of its origin.
constexpr double shareLeftOfOrigin(TextAlign align) {
    return align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1 : 0;
}

struct TextStyle {
    std::string font = "Andika";  // family name of a shipped font
    double size = 32;
    Color color{0x333333, 1};
    bool bold = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A run of rich text: a piece of text in its own style.
struct TextRun {
    std::string text;
    TextStyle style;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A text field laid out in a box. Plain fields hold one style; rich fields,
// set up from the layout, hold runs. text() is what code reads.
class TextField : public DisplayObject {
public:
    TextField() : DisplayObject(ObjectKind::Text) {}

    std::string text() const;
    void setText(std::string t);
    const std::vector<TextRun>& runs() const { return runs_; }
    void setRuns(const std::vector<TextRun>& r) { update(runs_, r); }
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& s) { update(style_, s); }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a) { update(align_, a); }
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double w, double h) {
        update(width_, w);
        update(height_, h);
    }

    // The origin lies on the baseline, at the left, middle or right by align(). Such a text never wraps:
    // width() is only the room the layout grants it (0 for any).
    bool onBaseline() const { return onBaseline_; }
    void setOnBaseline(bool on) { update(onBaseline_, on); }

    // The field's box; on a baseline, a box a little larger than the ink, reckoned without the fonts.
    Rect contentBounds() const override;
    bool hitContent(Point p) const override { return contentBounds().contains(p); }

private:
    std::vector<TextRun> runs_;
    TextStyle style_;
    TextAlign align_ = TextAlign::Left;
    double width_ = 100, height_ = 40;
    bool onBaseline_ = false;
};

}  // namespace rt
