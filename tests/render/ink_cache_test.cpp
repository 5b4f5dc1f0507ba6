// Drawing layers kept as images: ink added to the image looks the same as
// ink drawn afresh, and the image is redrawn only when ink goes away.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/clip.h"
#include "scene.h"

namespace {

struct InkTest : ::testing::Test {
    testing_player::Player player{RENDER_FIXTURES};
    rt::Stage& stage = player.stage();
    render::Renderer kept;  // renders every step, so it adds ink incrementally
    std::shared_ptr<rt::VectorLayer> canvas = std::make_shared<rt::VectorLayer>();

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
    void expectLikeFresh(const char* what) {
        render::Renderer fresh;
        scene::Frame a(kept, stage, 960, 540), b(fresh, stage, 960, 540);
        // Lines added one by one overlap their neighbours' smoothed edges a
        // little differently from lines drawn joined: allow that, nothing more.
        const int ink = b.countUnlike(0xFFFFFF, 0, 0, 960, 540);
        EXPECT_EQ(a.differences(b, 100), 0) << what;
        EXPECT_LT(a.differences(b, 8), ink / 20 + 1) << what << " of " << ink;
    }
};

TEST_F(InkTest, SegmentsAddedFrameByFrameMatchAFreshDrawing) {
    auto s = stroke(100, 100, 150, 0xFF0000);
    scene::Frame first(kept, stage, 960, 540);
    const auto redraws = kept.ink().fullRedraws();
    for (int i = 0; i < 40; ++i) {
        s->lineTo(560 + i * 5, 300 + std::sin(i) * 50);
        scene::Frame step(kept, stage, 960, 540);
    }
    EXPECT_EQ(kept.ink().fullRedraws(), redraws);   // no redraw while ink is only added
    auto second = stroke(100, 400, 200, 0x0000FF);  // a new stroke above the others
    scene::Frame step(kept, stage, 960, 540);
    EXPECT_EQ(kept.ink().fullRedraws(), redraws);
    expectLikeFresh("after adding");
}

TEST_F(InkTest, ClearAndUndoRedrawTheImage) {
    auto a = stroke(100, 100, 200, 0xFF0000);
    auto b = stroke(100, 300, 200, 0x00AA00);
    scene::Frame before(kept, stage, 960, 540);
    EXPECT_GT(before.countUnlike(0xFFFFFF, 60, 218, 540, 246), 0);  // the second stroke shows
    const auto redraws = kept.ink().fullRedraws();
    canvas->removeChild(*b);  // undo
    scene::Frame undone(kept, stage, 960, 540);
    EXPECT_EQ(kept.ink().fullRedraws(), redraws + 1);
    EXPECT_EQ(undone.countUnlike(0xFFFFFF, 60, 218, 540, 246), 0);
    expectLikeFresh("after undo");
    a->clear();
    scene::Frame cleared(kept, stage, 960, 540);
    EXPECT_EQ(cleared.countUnlike(0xFFFFFF, 0, 0, 960, 540), 0);
    a->lineStyle(8, 0x0000FF);  // clear dropped the style
    a->moveTo(10, 10);
    for (int i = 0; i < 200; ++i) a->lineTo(10 + i, 10 + i % 7);
    scene::Frame redrawn(kept, stage, 960, 540);
    expectLikeFresh("after clear and new ink");
}

TEST_F(InkTest, InkAddedBelowNewerInkKeepsTheOrder) {
    auto older = stroke(100, 100, 200, 0xFF0000, 30);
    auto newer = stroke(100, 100, 200, 0x0000FF, 30);
    scene::Frame f(kept, stage, 960, 540);
    older->lineTo(130, 110);  // lies under the blue stroke
    scene::Frame g(kept, stage, 960, 540);
    expectLikeFresh("older stroke grown");
}

// The kept image goes through the mask on its own, not via a group: its ink
// must land where a full redraw and plain vectors put it, and only in the mask.
TEST_F(InkTest, MaskedKeptInkLandsWhereVectorsDo) {
    auto mask = scene::circle(400, 270, 170, 0x00C000);
    stage.addChild(mask);
    canvas->setMask(mask.get());
    canvas->setPosition(30, 20);
    auto s = stroke(120, 200, 150, 0xFF0000, 9);  // starts outside the circle
    scene::Frame first(kept, stage, 960, 540);
    const auto redraws = kept.ink().fullRedraws();
    const auto products = kept.maskedInk().fullProducts();
    for (int i = 0; i < 40; ++i) {
        s->lineTo(560 - i * 8, 300 + std::sin(i) * 150);  // in and out across the mask's edge
        scene::Frame step(kept, stage, 960, 540);
    }
    EXPECT_EQ(kept.ink().fullRedraws(), redraws);
    EXPECT_EQ(kept.maskedInk().fullProducts(), products);  // only new ink's pixels were redone

    render::Renderer fresh, vectors;
    scene::Frame a(kept, stage, 960, 540), b(fresh, stage, 960, 540);
    s->addChild(rt::Clip::empty());  // not a drawing layer: the ink is drawn as vectors, not kept
    scene::Frame c(vectors, stage, 960, 540);
    EXPECT_EQ(vectors.ink().fullRedraws(), 0u);
    a.save("masked_ink_kept.png");
    b.save("masked_ink_fresh.png");
    c.save("masked_ink_vectors.png");
    EXPECT_TRUE(b.same(c));  // a full redraw of the image is the vectors, pixel for pixel
    const int ink = c.countUnlike(0xFFFFFF, 0, 0, 960, 540);
    EXPECT_GT(ink, 2000);
    EXPECT_EQ(a.differences(c, 100), 0);
    EXPECT_LT(a.differences(c, 8), ink / 20 + 1) << " of " << ink;
    // The circle lies at 172..428 x 75..330 on the 0.75 output.
    EXPECT_EQ(a.countUnlike(0xFFFFFF, 0, 0, 960, 540), a.countUnlike(0xFFFFFF, 170, 73, 431, 333));
}

// The masked ink is kept too: a mask that moves or changes shape must show
// at once, with the ink under it where it was.
TEST_F(InkTest, KeptMaskedInkFollowsAMovedMask) {
    auto mask = scene::circle(400, 270, 170, 0x00C000);
    stage.addChild(mask);
    canvas->setMask(mask.get());
    stroke(120, 200, 150, 0xFF0000, 9);
    scene::Frame first(kept, stage, 960, 540);
    const auto products = kept.maskedInk().fullProducts();
    mask->setPosition(100, 40);
    scene::Frame moved(kept, stage, 960, 540);
    EXPECT_GT(kept.maskedInk().fullProducts(), products);
    render::Renderer fresh;
    EXPECT_TRUE(moved.same(scene::Frame(fresh, stage, 960, 540)));
    EXPECT_FALSE(moved.same(first));
}

TEST_F(InkTest, KeptMaskedInkFollowsAMaskReshapedWithinTheSameBox) {
    auto mask = rt::Clip::empty();
    auto disc = scene::circle(300, 250, 120, 0x00C000);
    mask->addChild(scene::rect(0, 0, 4, 4, 0x00C000));  // the corners fix the mask's box
    mask->addChild(scene::rect(796, 536, 4, 4, 0x00C000));
    mask->addChild(disc);
    stage.addChild(mask);
    canvas->setMask(mask.get());
    stroke(120, 200, 150, 0xFF0000, 9);
    scene::Frame first(kept, stage, 960, 540);
    const auto products = kept.maskedInk().fullProducts();
    disc->setPosition(150, 0);
    scene::Frame moved(kept, stage, 960, 540);
    EXPECT_EQ(kept.maskedInk().fullProducts(), products + 1);
    render::Renderer fresh;
    EXPECT_TRUE(moved.same(scene::Frame(fresh, stage, 960, 540)));
    EXPECT_FALSE(moved.same(first));
}

}  // namespace
