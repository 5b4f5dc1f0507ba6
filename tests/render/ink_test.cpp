// Drawing layers: ink added and taken away bit by bit looks like ink drawn afresh, and only its own pixels are drawn.
#include <cmath>

#include "runtime/core/clip.h"
#include "scene.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

struct InkTest : scene::Test {
    std::shared_ptr<rt::VectorLayer> canvas = std::make_shared<rt::VectorLayer>();
    scene::Frame screen{renderer, stage, 960, 540};

    void SetUp() override { stage.addChild(canvas); }
    // A stroke layer of n zig-zag segments starting at (x, y).
    std::shared_ptr<rt::VectorLayer> stroke(double x, double y, int n, uint32_t rgb, double width = 6) {
        auto s = std::make_shared<rt::VectorLayer>();
        canvas->addChild(s);
        s->lineStyle(width, rgb);
        s->moveTo(x, y);
        for (int i = 1; i <= n; ++i) s->lineTo(x + i * 3, y + (i % 2 ? 20 : 0));
        return s;
    }
    int64_t update() { return screen.update(renderer, stage); }
    bool likeFresh() {
        render::Renderer fresh;
        return screen.same(scene::Frame(fresh, stage, 960, 540));
    }
    int inkPixels() const { return screen.countUnlike(kWhite, 0, 0, 960, 540); }
};

TEST_F(InkTest, LineOfManyShortSegmentsLooksLikeAStrokedPath) {
    rt::VectorPath path;
    path.stroke = rt::Paint::solid({kRed, 1});
    path.strokeWidth = 10;
    canvas->lineStyle(10, kRed);
    canvas->moveTo(100, 300);
    for (int i = 0; i < 900; ++i) {
        const rt::Point p{100.0 + i, 300 + 100 * std::sin(i / 60.0)};
        canvas->lineTo(p.x, p.y);
        path.commands.push_back({i == 0 ? rt::PathCommand::Op::Move : rt::PathCommand::Op::Line, {p}});
    }
    update();
    stage.removeAllChildren();
    stage.addChild(scene::shape(path));
    EXPECT_EQ(screen.differences(scene::Frame(renderer, stage, 960, 540), 40), 0);
}

TEST_F(InkTest, NewSegmentsUnderAMaskDrawOnlyTheirOwnPixels) {
    auto mask = scene::circle(400, 270, 170, 0x00C000);
    stage.addChild(mask);
    canvas->setMask(mask.get());
    canvas->setPosition(30, 20);
    auto s = stroke(120, 200, 1, kRed, 9);  // starts outside the circle
    update();
    int wholeBoard = 0;
    for (int i = 0; i < 200; ++i) {
        s->lineTo(125 + i * 3, 220 + std::sin(i / 20.0) * 180);  // in and out across the mask's edge
        wholeBoard += update() > 30 * 30;
    }
    EXPECT_EQ(wholeBoard, 1);  // when the layer became an image
    EXPECT_TRUE(likeFresh());
    EXPECT_GT(inkPixels(), 2000);
    // The circle lies at 172..428 x 75..330 on the 0.75 output.
    EXPECT_EQ(inkPixels(), screen.countUnlike(kWhite, 170, 73, 431, 333));

    s->addChild(rt::Clip::empty());  // not a drawing layer: the ink is drawn line by line, without an image
    EXPECT_TRUE(likeFresh());
}

TEST_F(InkTest, UndoUncoversOlderInkAndClearRemovesIt) {
    auto older = stroke(100, 100, 200, kRed);
    update();
    const int before = inkPixels();
    auto newer = stroke(300, 110, 40, kBlue);
    update();
    canvas->removeChild(*newer);
    EXPECT_LT(update(), 110 * 30);
    EXPECT_EQ(inkPixels(), before);
    EXPECT_TRUE(likeFresh());

    older->clear();
    older->lineStyle(8, kBlue);
    for (int i = 0; i < 200; ++i) older->lineTo(10 + i, 10 + i % 7);  // as many segments as before
    update();
    EXPECT_TRUE(likeFresh());
    older->clear();
    update();
    EXPECT_EQ(inkPixels(), 0);
}

TEST_F(InkTest, InkAddedBelowNewerInkKeepsTheOrder) {
    auto older = stroke(100, 100, 200, kRed, 30);
    stroke(100, 100, 200, kBlue, 30);
    update();
    older->lineTo(130, 110);
    update();
    EXPECT_EQ(screen.at(300, 82), kBlue);
    EXPECT_TRUE(likeFresh());
}

TEST_F(InkTest, MaskedInkFollowsAMaskThatMovesOrIsReshapedWithinItsBox) {
    auto mask = rt::Clip::empty();
    mask->addChild(scene::rect(0, 0, 4, 4, 0));  // the corners fix the mask's box
    mask->addChild(scene::rect(796, 536, 4, 4, 0));
    rt::DisplayObject& disc = mask->addChild(scene::circle(300, 250, 120, 0));
    stage.addChild(mask);
    canvas->setMask(mask.get());
    stroke(120, 200, 150, kRed, 9);
    update();
    for (rt::DisplayObject* moved : {static_cast<rt::DisplayObject*>(mask.get()), &disc}) {
        const int before = inkPixels();
        moved->setPosition(100, 40);
        update();
        EXPECT_NE(inkPixels(), before);
        EXPECT_TRUE(likeFresh());
    }
}

}  // namespace
