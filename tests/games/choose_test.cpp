/*
 * Clicks the items of the choosing pages and reads the answer from clips: duimc plays for a right
 * item, cuomc for a wrong one. The frame numbers show whether the clicked item was started,
 * restarted or left alone.
 */
#include "tests/support/page.h"

namespace course {
namespace {

bool running(const Page& page, const char* clip) {
    return page.clip(clip).isPlaying();
}

TEST(Choose, JudgesEveryItemEachTimeItIsClicked) {
    // One sign for each item, stated apart from the rows so as to check them.
    const struct {
        // The verdicts string has a plus for a right item and a minus for a wrong one, with a1
        // first. In lesson 2 only a2 is right.
        int lesson;
        const char* module;
        std::string verdicts;
        bool wrongItemsPlay;
    } games[] = {
        {2, "jy1", "-+--", true},         {10, "jy1", "++++++++++--------", true},
        {18, "jy1", "+++++------", true}, {25, "jy1", "+--", true},
        {35, "jy1", "++--", true},        {36, "jy1", "+++++------", true},
        {39, "jy2", "++--------", false}, {39, "jy3", "+++++-", false},
    };
    for (const auto& game : games) {
        Page page(game.lesson, game.module);
        for (int round = 1; round <= 2; ++round)
            for (int number = 1; number <= std::ssize(game.verdicts); ++number) {
                SCOPED_TRACE(testing::Message() << game.lesson << game.module << " a" << number << " round " << round);
                const bool right = game.verdicts[number - 1] == '+';
                // Lets the verdict of the previous click run out, otherwise both clips could be
                // playing when they are checked.
                page.step(30);
                page.click("a", number);
                EXPECT_EQ(running(page, "duimc"), right);
                EXPECT_EQ(running(page, "cuomc"), !right);
                // A click starts the item at frame 2, in the second round again. Where wrong items
                // do not play, as a3 of lesson 39's jy2, the item is still on frame 1.
                EXPECT_EQ(page.get<rt::Clip>("a", number).currentFrame(), right || game.wrongItemsPlay ? 2 : 1);
                EXPECT_EQ(page.stage().pointer().cursor(), rt::CursorShape::Arrow);
            }
    }
}

TEST(Choose, OnlyTheCarsGoBackToRestWhenAnotherIsClicked) {
    // The click puts a2 on frame 2, and five and three steps take it to 10 if nobody stops it, as
    // in lesson 10. In lesson 2 the click on a3 sends it back to 1. Either way a3 has gone from 2
    // to 5.
    for (const auto& [lesson, frame] : {std::pair{2, 1}, std::pair{10, 10}}) {
        Page page(lesson, "jy1");
        page.click("a2");
        page.step(5);
        page.click("a3");
        page.step(3);
        EXPECT_EQ(page.clip("a2").currentFrame(), frame) << lesson;
        EXPECT_EQ(page.clip("a3").currentFrame(), 5) << lesson;
    }
}

TEST(Choose, AWrongItemOfLesson39IsLeftAlone) {
    for (const char* module : {"jy2", "jy3"}) {
        Page page(39, module);
        // The real wrong item has no animation, so one that has takes its name.
        page.get("a6").setName("gone");
        // The old a6 has to give up the name first, or two children would answer to it.
        page.get("a1").setName("a6");
        page.clip("a6").gotoAndStop(4);
        page.click("a6");
        EXPECT_TRUE(running(page, "cuomc"));
        EXPECT_EQ(page.clip("a6").currentFrame(), 4);
        EXPECT_FALSE(running(page, "a6"));
    }
}

TEST(Choose, OneVerdictDoesNotEndTheOther) {
    Page page(18, "jy1");
    page.click("a1");
    page.step(4);
    page.click("a6");
    page.step(3);
    // The first click set duimc to 2, and four and three steps bring it to 9 although cuomc
    // started in between. The next right click starts duimc anew, 2 and one step making 3, while
    // cuomc runs on from 2 to 6.
    EXPECT_EQ(page.clip("duimc").currentFrame(), 9);
    page.click("a1");
    page.step(1);
    EXPECT_EQ(page.clip("duimc").currentFrame(), 3);
    EXPECT_EQ(page.clip("cuomc").currentFrame(), 6);
}

}  // namespace
}  // namespace course
