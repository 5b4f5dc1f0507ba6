/*
 * Checks that a page can be drawn on: its region, its pen, its clear buttons and, for a game that
 * is a board alone, its printed texts. checkGame finds the row and runs checkBoard, which puts the
 * smaller checks together. Those can also be called singly, as the colouring contract does with
 * checkCursor.
 */
#include "activities/drawing_board/contract.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

#include "runtime/core/stage.h"

namespace course::drawing_board {
namespace {

using namespace check;

constexpr int kCursorClearance = 10;
constexpr int kProbeStep = 20;

// A click listener or a sound is enough to make something a control, even if it is no button.
bool isControl(const Instance& instance) {
    const rt::DisplayObject& object = instance.object();
    return object.kind() == rt::ObjectKind::Button || object.listeners().has(rt::EventType::Click) ||
           !instance.sounds().empty();
}

// Samples points 20 apart, starting at 1, and stops at the first that nothing covers.
bool showsEverywhere(Page& page) {
    for (int y = 1; y < rt::Stage::kHeight; y += kProbeStep)
        for (int x = 1; x < rt::Stage::kWidth; x += kProbeStep)
            if (!page.live().root().hitTestPoint({double(x), double(y)})) return false;
    return true;
}

// Neither the title's words nor the numbers of buttons and strokes.
Strings printedPinyin(Page& page) {
    // An empty text is kept, since its text[0] is the null character and no digit. The cast is
    // needed because std::isdigit is undefined for negative values, which the bytes of accented
    // letters can be where char is signed.
    Strings printed;
    for (const auto& child : page.live().root().children())
        if (child->name() != "title")
            for (const std::string& text : Instance(*child).texts())
                if (!std::isdigit(static_cast<unsigned char>(text[0]))) printed.push_back(text);
    return printed;
}

// "j-ü" as it is written whole: "ju".
std::string blended(const std::string& spelt) {
    // The dots go only after an initial j, q, x or y: "l-ü" keeps them and becomes "lü". The
    // second step removes the remaining hyphens, so "j-ü-e" ends as "jue".
    const std::string dotless = std::regex_replace(spelt, std::regex("^([jqxy])-ü"), "$1u");
    return std::regex_replace(dotless, std::regex("-"), "");
}

void checkGame(Page& page) {
    const Row& row = page.row(kRows);
    checkBoard(page, row);
    const Strings printed = printedPinyin(page);
    if (std::ssize(printed) != row.texts)
        page.error("", "prints " + std::to_string(printed.size()) + " texts, not " + std::to_string(row.texts));
    // For "b-a" the page must print "ba" exactly once, so a missing form and a repeated one are
    // both errors.
    for (const std::string& text : printed)
        if (text.find('-') != std::string::npos && std::ranges::count(printed, blended(text)) != 1)
            page.error("", "spells out " + text + ", but does not show it whole once");
}

}  // namespace

void checkRegion(Page& page, const std::string& name, Kind kind) {
    requireInstance(page, name, kind);
    Instances controls;
    // Looks only at the direct children of the root.
    for (const auto& child : page.live().root().children())
        if (const Instance instance(*child); isControl(instance)) controls.push_back(instance);
    requireApart(page, controls, {page.get(name)});
    if (!showsEverywhere(page)) page.error("", "leaves part of the stage bare, where a stroke would lose its release");
}

void checkCursor(Page& page, const std::string& name) {
    requireInstance(page, name, Kind::Clip);
    const Instance cursor = page.get(name);
    const rt::Point origin = cursor.origin();
    // Tests the whole points of a disc around the origin. The offset (6, 8) is exactly 10 away and
    // is tested, while the corner (10, 10) is about 14 away and is not.
    bool clear = true;
    for (int dy = -kCursorClearance; dy <= kCursorClearance; ++dy)
        for (int dx = -kCursorClearance; dx <= kCursorClearance; ++dx)
            if (std::hypot(dx, dy) <= kCursorClearance)
                clear &= !cursor.object().hitTestPoint({origin.x + dx, origin.y + dy});
    page.expect(clear, cursor, "its drawing comes within " + std::to_string(kCursorClearance) + " of its origin");
}

void checkClearButtons(Page& page) {
    for (const char* name : {"clear_btn", "allClear_btn"}) requireInstance(page, name, Kind::Button);
}

void checkBoard(Page& page, const Row& row) {
    checkRegion(page, "huabu_mask", Kind::Button);
    checkCursor(page, "penmc");
    requireInstance(page, "penmc/color_mc", Kind::Clip);
    // The return ends the check here, so only a board without clearing goes on to demand that both
    // buttons are absent.
    if (row.clears) return checkClearButtons(page);
    for (const char* name : {"clear_btn", "allClear_btn"}) requireAbsent(page, name);
}

check::Contracts contracts() {
    return {{"drawing_board", checkGame}};
}

}  // namespace course::drawing_board
