/*
 * Works drawing pages with a simulated pointer and reads back the segments of ink they hold. Two
 * helpers carry the checks that boards share and run in order on one page: the second counts on
 * the single stroke that the first leaves. The remaining tests settle where a stroke may open,
 * where its ink shows, which release ends it and how the pen cursor leaves clicks to the page.
 */
#include "activities/drawing_board/rows.h"
#include "tests/activities/drawing_page.h"

namespace course {
namespace {

// Needs a board without strokes, since it expects exactly one afterwards. The press at (50, 50)
// adds no segment, so three points give two.
void expectRedInk(DrawingPage& page, int width) {
    const Points way{page.at(50, 50), page.at(150, 60), page.at(150, 200)};
    page.draw(way);
    // Moves on with the button up: a stroke left open would grow to three segments.
    page.glide({page.at(300, 200)});
    ASSERT_EQ(page.strokes(), Counts{2});
    for (size_t i = 0; i < 2; ++i) {
        const rt::Segment& segment = page.stroke(0)[i];
        EXPECT_EQ((Points{segment.from, segment.to}), (Points{way[i], way[i + 1]}));
        EXPECT_EQ(segment.style.width, width);
        EXPECT_EQ(segment.style.color, (rt::Color{0xFF0000, 1}));
    }
    EXPECT_EQ(page.topNames(2), (Strings{"penmc", "huabu"}));
}

// Starts from the one stroke of expectRedInk, so the counts run {2}, {2, 1}, {2, 1, 0}, and each
// undo takes off the newest.
void expectUndoAndClear(DrawingPage& page) {
    page.draw({page.at(60, 90), page.at(90, 90)});
    page.draw({page.at(200, 90)});
    EXPECT_EQ(page.strokes(), (Counts{2, 1, 0})) << "a still click leaves an empty stroke";
    page.tap("clear_btn");
    EXPECT_EQ(page.strokes(), (Counts{2, 1})) << "which uses up an undo";
    page.tap("allClear_btn");
    EXPECT_EQ(page.strokes(), Counts{});
    // Both buttons are tried on an empty board, and the line drawn next shows that it still takes
    // strokes.
    page.tap("clear_btn");
    page.tap("allClear_btn");
    page.draw({page.at(60, 90), page.at(90, 90)});
    EXPECT_EQ(page.strokes(), Counts{1});
}

TEST(DrawingBoard, EveryBoardDrawsUndoesAndClears) {
    for (const auto& row : drawing_board::kRows) {
        DrawingPage page(row);
        SCOPED_TRACE(page.onScreen());
        page.takeSounds();
        expectRedInk(page, row.width);
        EXPECT_EQ(page.takeSounds(), Strings{});
        // With or without this step one stroke is left, so the switch button below has something
        // to empty.
        if (row.clears) expectUndoAndClear(page);
        page.tap(rt::numberedName("g", row.game));
        EXPECT_EQ(page.strokes(), Counts{}) << "its own switch button empties it";
    }
    DrawingPage writing(10, "shu2");
    expectRedInk(writing, 10);
    expectUndoAndClear(writing);
}

TEST(DrawingBoard, TheBoxOpensAStrokeAndTheShapeShowsIt) {
    DrawingPage page(7, "jy1");
    // Presses two to the left of the box: nothing opens, even though the pointer then moves
    // inside.
    page.draw({page.at(-2, 100), page.at(100, 100)});
    EXPECT_EQ(page.strokes(), Counts{});

    page.draw({page.at(1, 1), page.at(60, 60)});  // from beyond the round corner
    EXPECT_EQ(page.strokes(), Counts{1});
    EXPECT_FALSE(page.showsInk(page.at(2, 2)));
    EXPECT_TRUE(page.showsInk(page.at(30, 30)));
}

TEST(DrawingBoard, AStrokeThatLeavesAndComesBackIsOne) {
    DrawingPage page(7, "jy1");
    // Gives three segments, the middle one wholly outside the box; one undo takes them all away.
    page.draw({page.at(50, 100), page.at(-50, 100), page.at(-50, 200), page.at(50, 200)});
    EXPECT_EQ(page.strokes(), Counts{3});
    EXPECT_FALSE(page.showsInk(page.at(-50, 150)));
    EXPECT_TRUE(page.showsInk(page.at(20, 200)));
    page.tap("clear_btn");
    EXPECT_EQ(page.strokes(), Counts{});
}

TEST(DrawingBoard, AReleaseOverAWindowButtonLeavesTheStrokeOpen) {
    DrawingPage page(7, "jy1");
    page.draw({page.at(50, 100), page.at(80, 100), page.windowButton()});
    EXPECT_EQ(page.strokes(), Counts{1});

    page.glide({page.at(200, 200)});
    ASSERT_EQ(page.strokes(), Counts{2});
    EXPECT_EQ(page.stroke(0).back().from, page.at(80, 100));

    // The open stroke gains a third segment on the way to (-50, 200) and a fourth to (-50, 250);
    // the release then ends it.
    page.pressAlong({page.at(-50, 200), page.at(-50, 250)});
    EXPECT_EQ(page.strokes(), Counts{4}) << "a press outside neither ends it nor opens another";
    page.release();
    page.glide({page.at(300, 300)});
    EXPECT_EQ(page.strokes(), Counts{4});
}

TEST(DrawingBoard, AnUndoButtonInsideTheBoxTakesBackOnlyItsOwnPress) {
    DrawingPage page(7, "jy1");
    page.draw({page.at(50, 100), page.at(80, 100)});
    // With the button over the box, its own press opens an empty stroke, and the undo takes that
    // one instead of the line.
    page.get("clear_btn").setPosition(640, 400);
    page.tap("clear_btn");
    EXPECT_EQ(page.strokes(), Counts{1});
}

TEST(PenCursor, FollowsOnceAFrameAndRestsWithThePointer) {
    for (const auto& [lesson, module, cursor] :
         {std::tuple{7, "jy1", "penmc"}, {13, "shu2", "penmc"}, {14, "jy1", "mcPen"}}) {
        DrawingPage page(lesson, module);
        SCOPED_TRACE(page.onScreen());
        page.glide({{600, 300}});
        page.moveTo(500, 400);
        EXPECT_EQ(page.placeOf(cursor), (rt::Point{600, 300}));
        page.step();
        EXPECT_EQ(page.placeOf(cursor), (rt::Point{500, 400}));

        const int redraws = page.redraws();
        page.step(100);
        EXPECT_EQ(page.redraws(), redraws);
    }
}

TEST(PenCursor, ItsDrawingTakesAClickAndItsOriginDoesNot) {
    for (const int lesson : {7, 14}) {
        DrawingPage page(lesson, "jy1");
        const rt::Point back = page.placeOf("_back"), offset = onPenAt({});
        // Puts the pen's drawing on the button: for a button at (100, 600) the pointer goes to
        // (57, 655). The first click lands on the pen; after a step the pen's origin is there
        // instead, and the second click goes through.
        page.glide({{back.x - offset.x, back.y - offset.y}});
        page.clickAt(back.x, back.y);
        page.step();
        EXPECT_EQ(page.onScreen(), lessonPath(lesson, "jy1"));
        page.clickAt(back.x, back.y);
        page.settle();
        EXPECT_EQ(page.onScreen(), lessonPath(lesson, "caidan"));
    }
}

TEST(ScribblePad, DrawsFromAnyPressIntoOneMaskedLayer) {
    DrawingPage page(14, "jy1");
    // The segments lie on the layer itself and not in a child for each stroke, so strokes() stays
    // empty on this page.
    const auto& ink = page.canvas().segments();
    page.draw({page.at(100, 100)});
    page.glide({page.at(200, 100)});
    EXPECT_TRUE(ink.empty());

    page.draw({page.at(-50, 100), page.at(50, 100)});
    EXPECT_FALSE(page.showsInk(page.at(-20, 100)));
    EXPECT_TRUE(page.showsInk(page.at(20, 100)));
    page.draw({page.placeOf("_back"), page.at(300, 300)});
    ASSERT_EQ(ink.size(), 2u);
    EXPECT_EQ(ink[1].from, page.placeOf("_back"));
    EXPECT_EQ(ink[1].style.width, 5);
    EXPECT_EQ(ink[1].style.color, (rt::Color{0xFF0000, 1}));
    EXPECT_EQ(page.strokes(), Counts{});
    EXPECT_EQ(page.topNames(2), (Strings{"mcPen", "sp"}));

    page.draw({page.at(400, 100), page.windowButton()});
    page.glide({page.at(400, 200)});
    EXPECT_EQ(ink.size(), 3u) << "it did not hear that release";
}

}  // namespace
}  // namespace course
