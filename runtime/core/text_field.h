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
};

// A text field laid out in a box. Plain fields hold one style; rich fields,
// set up from the layout, hold runs. text() is what code reads.
class TextField : public DisplayObject {
public:
    TextField() : DisplayObject(ObjectKind::Text) {}

    std::string text() const;
    void setText(std::string t);
    const std::vector<TextRun>& runs() const { return runs_; }
    void setRuns(std::vector<TextRun> r) {
        runs_ = std::move(r);
        changed();
    }
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle s) {
        style_ = std::move(s);
        changed();
    }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a) {
        align_ = a;
        changed();
    }
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double w, double h) {
        width_ = w;
        height_ = h;
        changed();
    }

    // The origin lies on the baseline, at the left, middle or right by align(). Such a text never wraps:
    // width() is only the room the layout grants it (0 for any).
    bool onBaseline() const { return onBaseline_; }
    void setOnBaseline(bool on) {
        onBaseline_ = on;
        changed();
    }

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
