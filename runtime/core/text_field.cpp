/*
 * Joins and replaces the runs of a text and estimates its extent without a font. A field in a box
 * reports that box, while a baseline text adds up rough character widths, each multiplied by the
 * size of its run.
 */
#include "runtime/core/text_field.h"

#include <string_view>

namespace rt {
namespace {

// In ems, on the generous side of the course's fonts.
constexpr double kAscent = 1.05, kDescent = 0.3, kLineHeight = 1.65, kOverhang = 0.1;

// The advance of the UTF-8 character that `rest` starts with; 0 in the middle of a character.
double advanceInEms(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    const auto among = [&](std::string_view set) { return set.find(rest.front()) != set.npos; };
    // Bytes of the form 10xxxxxx continue a character, so a walk byte by byte counts each
    // character once.
    if ((lead & 0xC0) == 0x80) return 0;
    if (lead >= 0xE0 || among("mwMW@%")) return 1;
    if (among("il.,:;!'| ")) return 0.3;
    // These take two bytes each, so they are compared whole and not through among(), which looks
    // at one byte.
    for (std::string_view i : {"ī", "í", "ǐ", "ì"})
        if (rest.starts_with(i)) return 0.3;
    if (among("fjrt-()")) return 0.48;
    return lead >= 'A' && lead <= 'Z' ? 0.78 : 0.61;
}

}  // namespace

Rect TextField::contentBounds() const {
    if (!onBaseline_) return Rect::fromXYWH(0, 0, width_, height_);
    double widest = 0, line = 0, size = 0;
    int breaks = 0;
    for (const TextRun& run : runs_) {
        size = std::max(size, run.style.size);
        for (std::string_view rest = run.text; !rest.empty(); rest.remove_prefix(1)) {
            breaks += rest.front() == '\n';
            line = rest.front() == '\n' ? 0 : line + advanceInEms(rest) * run.style.size;
            widest = std::max(widest, line);
        }
    }
    if (widest == 0) return {};
    // "mil" at size 32 is 1.6 ems or 51.2 wide; centred, it starts at -25.6, and the overhang of
    // 3.2 moves the box's left edge to -28.8.
    const double left = -widest * shareLeftOfOrigin(align_);
    return {left - kOverhang * size, -kAscent * size, left + widest + kOverhang * size,
            (kDescent + breaks * kLineHeight) * size};
}

std::string TextField::text() const {
    std::string out;
    for (const auto& r : runs_) out += r.text;
    return out;
}

void TextField::setText(std::string t) {
    setRuns({{std::move(t), style_}});
}

}  // namespace rt
