// The contracts of the game frame and the games, on real pages that a test has spoilt.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/content/module_reader.h"
#include "runtime/core/text_field.h"
#include "tools/check_content/contract.h"
#include "tools/check_content/shown.h"

namespace check {
namespace {

// Reads a page from the content folder, lets the caller damage the copy in memory and returns what
// the contracts then report. The file on disk stays as it is. The path is relative to the folder
// and goes without ".json".
Strings errorsAfter(const std::string& path, void (*spoil)(Page&)) {
    const std::filesystem::path dir = PINYIN_CONTENT_DIR;
    content::ModuleReader reader{content::ContentRoot(dir)};
    Report report;
    Page page(dir, reader.readModuleFile(dir / (path + ".json"), path), report);
    // Must come before the contracts run, since they judge the page as they find it.
    spoil(page);
    // Runs the contracts of the page's own family and those meant for every family, as a spoilt
    // page may break either kind.
    for (const Contract& contract : courseContracts())
        if (contract.family == page.family() || contract.family == kEveryFamily) contract.check(page);
    return report.errors();
}

// Exchanges the names and leaves both objects where they are with their looks, so that each takes
// over the other's part in the game.
void swapNames(Page& page, const std::string& one, const std::string& other) {
    // Found before any renaming: after the next line two objects bear the first name, and a lookup
    // could return the wrong one.
    rt::DisplayObject& first = page.get(one).object();
    page.get(other).object().setName(one);
    first.setName(other);
}

// The offset counts from the origin of the object called `from`, not from where the moved one was.
// With that origin at (200, 100) and an offset of (0, 60) it lands on (200, 160).
void moveBy(Page& page, const std::string& name, const std::string& from, rt::Point by) {
    const rt::Point origin = page.get(from).origin();
    page.get(name).object().setPosition(origin.x + by.x, origin.y + by.y);
}

// Changes every shown field whose whole text equals the given one. Hidden fields and fields that
// merely contain it keep theirs.
void rewrite(Page& page, const std::string& text, const std::string& as) {
    forEachShown(page.live().root(), [&](const rt::DisplayObject& object) {
        // The walk hands out const objects, so the const is cast away to edit the page's live
        // tree. For anything but a text field the cast gives null, and the object is passed over.
        auto* field = dynamic_cast<rt::TextField*>(const_cast<rt::DisplayObject*>(&object));
        if (field && field->text() == text) field->setText(as);
    });
}

// Each case does one kind of damage to a page and names the complaint that must follow. Swapping
// nc2 and nc3, for example, leaves the game pairing mc2 with the name nc2, which now belongs to a
// drawing that does not match.
TEST(GameContracts, CatchUnfairAndUnsoundPages) {
    const struct {
        const char* path;
        // A plain function pointer, so the lambdas in the table cannot capture anything; all they
        // need comes from the page.
        void (*spoil)(Page&);
        // A part of the expected message, long enough to tell it from others; the rest of the
        // message is left open.
        const char* error;
    } cases[] = {
        {"Menu/lession13/jy1", [](Page& p) { swapNames(p, "nc2", "nc3"); },
         "mc2: is right with nc2, which does not fit"},
        {"Menu/lession6/jy1", [](Page& p) { swapNames(p, "nc1", "nc4"); }, "mc1: is wrong with nc4, which fits it"},
        {"Menu/lession22/jy4", [](Page& p) { swapNames(p, "mc3", "mc4"); }, "mc3: is wrong with nc4, which fits it"},
        {"Menu/lession5/jy3", [](Page& p) { dynamic_cast<rt::TextField&>(p.get("nc1/txt").object()).setText("9"); },
         "nc1: has no partner"},
        {"Menu/lession13/jy1",
         [](Page& p) {
             // Puts nc1 60 below mc1, right by the piece it belongs to, so that the answer would
             // be given away.
             moveBy(p, "nc1", "mc1", {0, 60});
         },
         "mc1: faces its partner"},
        {"Menu/lession13/jy1", [](Page& p) { p.get("nc1").object().setRotation(180); },
         "nc1: its origin is not on the"},
        {"Menu/lession26/jy3",
         [](Page& p) {
             // Moves nc2 to 150 right of and 120 below nc1, into the way of a line that leads to
             // nc1.
             moveBy(p, "nc2", "nc1", {150, 120});
         },
         "its line to nc1 crosses nc2"},
        {"Menu/lession15/jy1", [](Page& p) { swapNames(p, "a1", "a3"); }, "a1: is right on b1, which it does not fit"},
        {"Menu/lession24/jy1", [](Page& p) { swapNames(p, "b1", "b3"); }, "a1: is wrong on b1, which it fits"},
        {"Menu/lession9/jy1", [](Page& p) { swapNames(p, "b2", "b3"); }, "a2: is wrong on b3, which it fits"},
        {"Menu/lession5/jy2", [](Page& p) { swapNames(p, "b1", "b2"); }, "b1: must be made from m1"},
        {"Menu/lession26/jy2", [](Page& p) { dynamic_cast<rt::TextField&>(p.get("b1/txt").object()).setText("9"); },
         "b1: has too few right pieces"},
        {"Menu/lession31/jy1", [](Page& p) { p.live().root().raiseToTop(p.get("title").object()); },
         "title: lies above a piece"},
        {"Menu/lession31/jy1", [](Page& p) { p.get("b1").object().setScale(1.5, 1); },
         "b1: a piece can touch it and b2"},
        {"Menu/lession31/jy1", [](Page& p) { p.get("b1").object().setY(390); }, "b1: nothing shows where to drop"},
        {"Menu/lession31/jy1", [](Page& p) { p.get("a1").object().setX(p.get("b1").origin().x); },
         "a1: starts below its answer"},
        {"Menu/lession12/jy1", [](Page& p) { p.get("a9").object().setY(p.get("a1").origin().y); }, "of another pile"},
        {"Menu/lession2/jy1", [](Page& p) { swapNames(p, "a2", "a3"); }, "a2: is right, but does not answer"},
        {"Menu/lession25/jy1", [](Page& p) { swapNames(p, "a1", "a2"); }, "a1: is right, but does not answer"},
        {"Menu/lession36/jy1", [](Page& p) { swapNames(p, "a5", "a6"); }, "a6: is wrong, but answers"},
        {"Menu/lession35/jy1", [](Page& p) { swapNames(p, "a2", "a3"); }, "a2: is right, but does not answer"},
        {"Menu/lession39/jy2", [](Page& p) { swapNames(p, "a1", "a9"); }, "a1: is right, but does not answer"},
        {"Menu/lession18/jy1", [](Page& p) { swapNames(p, "a5", "a6"); }, "a5: does not stay found"},
        {"Menu/lession4/jy1", [](Page& p) { swapNames(p, "l3", "l9"); }, "l3: does not join its point"},
        {"Menu/lession34/jy4", [](Page& p) { swapNames(p, "a1", "a5"); }, "a5: is wrong, but the title asks"},
        {"Menu/lession16/jy1", [](Page& p) { swapNames(p, "btn2", "btn3"); }, "btn2: does not show its number"},
        {"Menu/lession1/jy2", [](Page& p) { swapNames(p, "a3", "a4"); }, "a3: is right in color1, which does not fit"},
        {"Menu/lession23/jy1", [](Page& p) { swapNames(p, "color2", "color4"); }, "a4: is wrong in color4, which fits"},
        {"Menu/lession8/jy1", [](Page& p) { swapNames(p, "a1", "a3"); }, "a1: is wrong, but the task asks for it"},
        {"Menu/lession17/jy5", [](Page& p) { swapNames(p, "a4", "a5"); }, "a4: is right, but the task does not ask"},
        {"Menu/lession30/jy3", [](Page& p) { dynamic_cast<rt::TextField&>(p.get("a1/txt").object()).setText(""); },
         "a1: has no right colour"},
        {"Menu/lession8/jy1", [](Page& p) { dynamic_cast<rt::Clip&>(p.get("a2").object()).gotoAndStop(2); },
         "a2: does not wait on its blank frame"},
        {"Menu/lession17/jy1", [](Page& p) { rewrite(p, "bá", "pá"); }, "shows pa2 but says bo1_-_a2_-_ba2"},
        {"Menu/lession22/jy1", [](Page& p) { p.get("say1").object().setVisible(false); }, "lacks a text d"},
        {"Menu/lession12/jy4", [](Page& p) { p.get("g5").object().setVisible(true); }, "g5: shows, but the lesson has"},
        {"Menu/lession12/jy4", [](Page& p) { p.get("g3").object().setVisible(false); }, "g3: is hidden, although"},
        {"Menu/lession13/jy1", [](Page& p) { dynamic_cast<rt::Clip&>(p.get("duimc").object()).gotoAndStop(5); },
         "duimc: does not wait unseen"},
        {"Menu/lession7/jy1", [](Page& p) { p.get("clear_btn").object().setY(600); }, "clear_btn: touches huabu_mask"},
        {"Menu/lession20/jy1", [](Page& p) { p.get("a2").object().setY(500); }, "a2: touches ss"},
        {"Menu/lession13/shu2", [](Page& p) { p.get("penmc/color_mc").object().setPosition(-4, 5); },
         "penmc: its drawing comes within"},
        {"Menu/lession14/jy1", [](Page& p) { p.live().root().childAt(0).setX(100); }, "leaves part of the stage bare"},
    };
    for (const auto& spoilt : cases) {
        // The page is read afresh for each case, so the damage from one cannot reach the next.
        const Strings errors = errorsAfter(spoilt.path, spoilt.spoil);
        // One match is enough, because a single change may break several rules at once. On failure
        // the full list is printed, which shows what the contracts did say.
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& e) { return e.find(spoilt.error) != e.npos; }))
            << spoilt.error << " is not among " << testing::PrintToString(errors);
    }
}

}  // namespace
}  // namespace check
