/*
 * Follows two pages whose points are taken in order. Clicks go to the place of a point, even when
 * it is hidden or takes no pointer, so that ignored clicks can be tested too. The first page shows
 * its progress by the figure, the points left and the lines drawn, the second by a verdict for
 * each click.
 */
#include "tests/support/page.h"

namespace course {
namespace {

rt::Point originOf(const Page& page, const std::string& name) {
    return page.get(name).localToGlobal({});
}

// Where a point lies, whether or not it takes the pointer.
void clickPlaceOf(Page& page, int point) {
    const rt::Point place = originOf(page, rt::numberedName("a", point));
    page.clickAt(place.x, place.y);
}

TEST(DotPath, TakesItsPointsStrictlyInOrder) {
    Page page(4, "jy1");
    rt::Point figure = originOf(page, "ren");
    for (int next = 0; next <= 12; ++next) {
        SCOPED_TRACE(next);
        // Before the right point, the places of all the others are tried, those already passed as
        // well as those still to come. None may move the figure or start the reward.
        for (int other = 0; other <= 12; ++other)
            if (other != next) clickPlaceOf(page, other);
        EXPECT_EQ(originOf(page, "ren"), figure);
        EXPECT_FALSE(page.clip("duimc").isPlaying());

        clickPlaceOf(page, next);
        figure = originOf(page, rt::numberedName("a", next));
        EXPECT_EQ(originOf(page, "ren"), figure);
        // The points up to the one just taken are hidden and as many lines are shown. After a3, a4
        // to a12 are left and l1 to l3 are drawn; a0 draws no line.
        for (int n = 0; n <= 12; ++n) EXPECT_EQ(page.get("a", n).visible(), n > next) << n;
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(page.get("l", n).visible(), n <= next) << n;
    }
    EXPECT_TRUE(page.clip("duimc").isPlaying());
    page.step(30);
    // The path is complete and the reward has run out, so another click on its end must not bring
    // it back.
    clickPlaceOf(page, 12);
    EXPECT_FALSE(page.clip("duimc").isPlaying());
}

TEST(JudgedPath, OrderAndDistractors) {
    const struct {
        std::string clicks;
        std::string verdicts;  // for each click: right, wrong, or none
        std::string segments;
    } cases[] = {
        {"1234", "++++", "1234"},
        {"2341", "...+", "1"},
        {"11322", "+..+.", "12"},
        {"12341234", "++++....", "1234"},
        {"5566", "-.-.", ""},
        {"152", "+-+", "12"},
        // The fifth point wakes the sixth, and the path's last wakes the fifth.
        {"66566", "-.--.", ""},
        {"51235455", "-+++.+-.", "1234"},
    };
    // In "11322" the second 1, the 3 that comes too early and the second 2 go unanswered, which
    // gives "+..+." and the segments 1 and 2. In "152" the 5 counts as wrong but does not break
    // the path, so 2 is still right.
    for (const auto& expected : cases) {
        Page page(34, "jy4");
        std::string verdicts, segments;
        for (const char point : expected.clicks) {
            page.step(30);
            clickPlaceOf(page, point - '0');
            verdicts += page.clip("duimc").isPlaying() ? '+' : page.clip("cuomc").isPlaying() ? '-' : '.';
            // Points of this page stay visible after they are taken, unlike those of the dot path.
            EXPECT_TRUE(page.get("a", point - '0').visible());
        }
        for (int n = 1; n <= 4; ++n)
            if (page.get("l", n).visible()) segments += std::to_string(n);
        EXPECT_EQ(verdicts, expected.verdicts) << expected.clicks;
        EXPECT_EQ(segments, expected.segments) << expected.clicks;
    }
}

}  // namespace
}  // namespace course
