/*
 * Walks through the writing pages by their buttons and checks where each leads, what the board
 * does while the next page loads, and that the pencil animation keeps running without starting
 * further sounds.
 */
#include "games/frame/rows.h"
#include "tests/activities/drawing_page.h"

namespace course {
namespace {

TEST(WritingPages, EveryButtonLeadsOnInEveryMenuLesson) {
    // The order matters: each button is pressed on the page that the one before it led to,
    // starting from the menu.
    const std::pair<const char*, const char*> tour[] = {
        {"a4", "shu"},       {"a1", "shu1"}, {"a1", "shu1"},   {"a2", "shu2"},      {"a2", "shu2"}, {"a1", "shu1"},
        {"_prev", "shu"},    {"a2", "shu2"}, {"_prev", "shu"}, {"_back", "caidan"}, {"a4", "shu"},  {"a1", "shu1"},
        {"_back", "caidan"}, {"a4", "shu"},  {"a2", "shu2"},   {"_back", "caidan"},
    };
    for (const frame::Row& row : frame::kRows) {
        if (row.game != 1 || row.back != frame::ActivityMenu) continue;
        DrawingPage page(row.lesson, "caidan");
        for (const auto& [button, module] : tour) {
            SCOPED_TRACE(std::string(button) + " on " + page.onScreen());
            // Keeps the old page alive, so that the new one cannot get the same address and pass
            // for it.
            const rt::ObjectPtr before = page.root().shared_from_this();
            page.tap(button);
            ASSERT_EQ(page.onScreen(), lessonPath(row.lesson, module));
            ASSERT_NE(&page.root(), before.get()) << "every page is loaded afresh";
        }
    }
}

TEST(WritingPages, TheBoardWorksUntilTheNextPageHasLoaded) {
    DrawingPage page(10, "shu2");
    page.holdLoads(true);
    // Drawn and not tapped, because a tap settles the page and would not leave the load waiting.
    page.draw({page.placeOf("a2")});
    page.draw({page.at(50, 50), page.at(90, 50)});
    EXPECT_EQ(page.strokes(), Counts{1});
    page.settle();
    EXPECT_EQ(page.strokes(), Counts{});
}

TEST(WritingPages, ThePencilWritesOnWithoutAWord) {
    Page page(13, "shu1");
    page.step(48);
    EXPECT_EQ(page.takeSounds().size(), 1u);
    // A thousand more frames start no sound, yet the stage still asks for frames, so the animation
    // has not stopped.
    page.step(1000);
    EXPECT_EQ(page.takeSounds(), Strings{});
    EXPECT_TRUE(page.stage().needsFrames());
}

}  // namespace
}  // namespace course
