/*
 * Reads a text field into an rt::TextDef and counts its characters. The field's own style is read
 * before its runs, because each run starts from that style and changes only what it states.
 */
#include "runtime/content/text_reader.h"

#include <algorithm>

#include "runtime/content/shape_reader.h"

namespace content {
namespace {

// Keys that are absent keep the value passed in: a run that states only bold keeps the field's
// font, size and color.
rt::TextStyle readStyle(Value holder, rt::TextStyle style) {
    if (const auto font = holder.find("font")) style.font = font->name();
    if (const auto size = holder.find("size")) style.size = size->number(1, limit::kFontSize);
    if (const auto color = holder.find("color")) style.color = readColor(*color);
    if (const auto bold = holder.find("bold")) style.bold = bold->boolean();
    return style;
}

// Counts code points by leaving out UTF-8 continuation bytes, whose top bits are 10. The two bytes
// C3 A9 count as one character.
size_t utf8Length(const std::string& text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

rt::TextDef readText(Value field) {
    field.allowOnly({"text", "runs", "font", "size", "color", "bold", "align", "width", "height", "baseline"});
    rt::TextDef out;
    out.style = readStyle(field, {});
    if (const auto text = field.find("text")) out.text = text->text();
    if (const auto runs = field.find("runs"))
        for (const Value& run : runs->elements(limit::kTextRuns)) {
            run.allowOnly({"text", "font", "size", "color", "bold"});
            out.runs.push_back({run.required("text").text(), readStyle(run, out.style)});
        }
    // The limit covers the field's text and its runs together.
    if (characterCount(out) > limit::kTextCharacters)
        field.fail("more than " + std::to_string(limit::kTextCharacters) + " characters");
    if (const auto align = field.find("align"))
        out.align = align->oneOf<rt::TextAlign>(
            {{"left", rt::TextAlign::Left}, {"center", rt::TextAlign::Center}, {"right", rt::TextAlign::Right}});
    if (const auto baseline = field.find("baseline")) out.baseline = baseline->boolean();
    // Must come before width and height are read, so that stated sizes still replace these zeros.
    if (out.baseline) out.width = out.height = 0;
    if (const auto width = field.find("width")) out.width = width->number(0);
    if (const auto height = field.find("height")) out.height = height->number(0);
    return out;
}

size_t characterCount(const rt::TextDef& text) {
    size_t count = utf8Length(text.text);
    for (const rt::TextRun& run : text.runs) count += utf8Length(run.text);
    return count;
}

}  // namespace content
