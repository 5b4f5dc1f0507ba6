/*
 * Runs the story page, where five buttons each play one stretch of the clip ren, and checks by
 * frame numbers that they work in turn and that the reward waits for the end.
 */
#include "tests/support/page.h"

namespace course {
namespace {

class Story : public testing::Test {
protected:
    // Where the button lies, whether or not it takes the pointer.
    void press(int number) {
        const rt::Point place = page.get("btn", number).localToGlobal({});
        page.clickAt(place.x, place.y);
    }
    int frame() const { return page.clip("ren").currentFrame(); }
    bool rewarded() const { return page.clip("duimc").isPlaying(); }

    Page page{16, "jy1"};
};

TEST_F(Story, EachButtonPlaysItsSegmentOnceAndInTurn) {
    // First and last frame of each button's segment; a click jumps to the first, and the clip
    // rests on the last.
    const std::pair<int, int> segments[] = {{2, 40}, {41, 89}, {90, 199}, {200, 232}, {233, 266}};
    int resting = 1;
    for (int next = 1; next <= 6; ++next) {
        // Outlasts the longest segment, which takes 109 steps from 90 to 199.
        page.step(120);
        for (int other = 1; other <= 5; ++other)
            if (other != next) press(other);
        EXPECT_EQ(frame(), resting) << next;
        EXPECT_FALSE(rewarded());
        // The sixth round only shows that none of the five buttons does anything after the end.
        if (next > 5) break;
        press(next);
        EXPECT_EQ(frame(), segments[next - 1].first);
        resting = segments[next - 1].second;
    }
}

TEST_F(Story, AnEagerClickCutsTheSegmentShort) {
    press(1);
    page.step(10);
    press(2);
    EXPECT_EQ(frame(), 41);
    page.step(60);
    EXPECT_EQ(frame(), 89);
}

TEST_F(Story, TheRewardComesWithTheLastFrameAndNotWithTheClick) {
    for (int number = 1; number <= 5; ++number) press(number);
    // The fifth press jumps to 233, and 32 steps lead to 265, one short of the end at 266.
    page.step(32);
    EXPECT_EQ(frame(), 265);
    EXPECT_FALSE(rewarded());
    page.step(1);
    EXPECT_TRUE(rewarded());
}

}  // namespace
}  // namespace course
