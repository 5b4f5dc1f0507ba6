/*
 * Checks a page with six pens to pick up, a box to draw in and a matching game beside it. The
 * fixture notes where the pens lie at the start, and each test compares against that to tell which
 * pen is held. Strokes pile up on one canvas whichever pen made them, so the expected counts
 * depend on all that a test drew before.
 */
#include "tests/activities/drawing_page.h"

namespace course {
namespace {

class SixPens : public testing::Test {
protected:
    Points places() const {
        Points pens;
        for (int i = 1; i <= 6; ++i) pens.push_back(page.placeOf(rt::numberedName("a", i)));
        return pens;
    }
    // Every pen at home but that one, which is at the pointer.
    void expectHeld(int pen) {
        page.glide({{400, 300}});
        Points expected = homes;
        // Pens count from 1 and the list from 0; pen 0 stands for none held, so every pen must
        // then be at home.
        if (pen) expected[pen - 1] = {400, 300};
        EXPECT_EQ(places(), expected);
    }
    void drawLine() { page.draw({page.at(50, 50), page.at(150, 50)}); }

    DrawingPage page{20, "jy1"};
    // Filled by reading the page, so it must stay declared after it.
    const Points homes = places();
};

TEST_F(SixPens, EachPenSendsTheLastHomeAndDrawsInItsColour) {
    EXPECT_EQ(page.topNames(8), (Strings{"duimc", "cuomc", "sp5", "sp4", "sp3", "sp2", "sp1", "sp"}));
    int pen = 0;
    for (const std::uint32_t colour : {0xFF0000, 0xFFCC00, 0xFF33FF, 0x006600, 0x0033FF, 0x00CCFF}) {
        const std::string name = rt::numberedName("a", ++pen);
        SCOPED_TRACE(name);
        page.tap(name);
        expectHeld(pen);
        EXPECT_EQ(page.topNames(1), Strings{name});
        drawLine();
        // Earlier strokes stay: with the third pen the counts are {1, 1, 1}. A wrong count stops
        // the test before front() reads a stroke that is not there.
        ASSERT_EQ(page.strokes(), Counts(pen, 1));
        const rt::Segment& line = page.stroke(pen - 1).front();
        EXPECT_EQ(line.from, page.at(50, 50));
        EXPECT_EQ(line.style.width, 3);
        EXPECT_EQ(line.style.color, (rt::Color{colour, 1}));
    }
}

TEST_F(SixPens, WithoutAPenAPressLeavesAnEmptyStroke) {
    drawLine();
    page.tap("a4");
    drawLine();
    page.tap("kuang");
    expectHeld(0);
    EXPECT_EQ(page.topNames(1), Strings{"a4"});
    EXPECT_FALSE(page.stage().needsFrames());
    drawLine();
    // The middle stroke was drawn with a4; the other two opened with no pen in hand and got no
    // segment.
    EXPECT_EQ(page.strokes(), (Counts{0, 1, 0}));
}

TEST_F(SixPens, AStrokeStartsInTheBoxAndEndsAnywhereInTheWindow) {
    page.tap("a1");
    page.draw({page.at(-10, 100), page.at(100, 100)});
    EXPECT_EQ(page.strokes(), Counts{});
    // One segment leads out through the left edge and one on to the window button. The release
    // there ends the stroke, so the glide adds none.
    page.draw({page.at(100, 100), page.at(-10, 100), page.windowButton()});
    page.glide({page.at(200, 200)});
    EXPECT_EQ(page.strokes(), Counts{2});
    EXPECT_TRUE(page.showsInk(page.at(50, 100)));
    EXPECT_FALSE(page.showsInk(page.at(-5, 100)));
}

TEST_F(SixPens, DrawingAndMatchingLeaveEachOtherAlone) {
    page.tap("a2");
    drawLine();
    page.draw({page.at(50, 90), page.at(90, 90), page.at(150, 90)});
    // The first pair matches and the second does not; neither may add a stroke to the drawing.
    for (const char* item : {"mc2", "nc2"}) page.tap(item);
    EXPECT_TRUE(page.clip("duimc").isPlaying());
    for (const char* item : {"mc1", "nc3"}) page.tap(item);
    EXPECT_TRUE(page.clip("cuomc").isPlaying());
    EXPECT_EQ(page.strokes(), (Counts{1, 2}));

    page.tap("clear_btn");
    EXPECT_EQ(page.strokes(), Counts{1});
    drawLine();
    page.tap("allClear_btn");
    EXPECT_EQ(page.strokes(), Counts{});
    // The line that joins the matched pair has a layer of its own, which clearing the drawing must
    // not touch.
    EXPECT_EQ(page.get<rt::VectorLayer>("sp2").segments().size(), 1u);
    expectHeld(2);
}

TEST_F(SixPens, AClickOnTheHeldPenKeepsIt) {
    const rt::Point tray = page.pointOn(page.get("kuang")), offset = onPenAt({});
    page.tap("a3");
    // Lays the held pen's drawing over the tray, so that the click meets the pen and not the tray,
    // which would send it home.
    page.glide({{tray.x - offset.x, tray.y - offset.y}});
    page.clickAt(tray.x, tray.y);
    expectHeld(3);
}

TEST_F(SixPens, LeavingTakesItsListenersOffTheStage) {
    page.tap("a1");
    EXPECT_TRUE(page.stage().listeners().has(rt::EventType::Move));
    page.tap("_back");
    ASSERT_EQ(page.onScreen(), lessonPath(20, "caidan"));
    for (const auto type : {rt::EventType::Press, rt::EventType::Move, rt::EventType::Release})
        EXPECT_FALSE(page.stage().listeners().has(type));
    EXPECT_FALSE(page.stage().needsFrames());
}

}  // namespace
}  // namespace course
