// A frame drawn by regions equals the frame drawn whole.
#include <functional>
#include <random>

#include "runtime/content/path_data.h"
#include "runtime/core/clip.h"
#include "scene.h"

namespace {

using RegionsTest = scene::Test;

// The two long edges meet at about 19 degrees in (120, 15). A full miter there reaches some 43
// units past the corner, while half the stroke width is only 7, so a region computed from the
// width alone would miss the tip.
std::shared_ptr<rt::ShapeObject> spike() {
    rt::VectorPath path;
    using Op = rt::PathCommand::Op;
    path.commands = {{Op::Move, {{0, 0}}}, {Op::Line, {{120, 15}}}, {Op::Line, {{0, 40}}}};
    path.stroke = rt::Paint::solid({0x884400, 1});
    path.strokeWidth = 14;
    path.join = rt::LineJoin::Miter;
    return scene::shape(path);
}

// Two renderers follow the same stage through 800 random changes: one draws only the changed
// regions, the other is made to draw everything each time. Their frames have to agree after each
// step, whatever state the earlier steps have left behind.
TEST_F(RegionsTest, EqualsTheWholeFrameAfterEveryKindOfChange) {
    // The fixed seed repeats the same sequence on each run, so the step number in a failure
    // message can be used to find it again.
    std::mt19937 random(1);
    // Steps of a thousandth, with the upper end left out: upTo(360) gives at most 359.64.
    const auto upTo = [&](double most) { return most * double(random() % 1000) / 1000; };
    const auto sometimes = [&] { return random() % 3 == 0; };

    auto card = rt::Clip::empty();
    auto label = scene::text("mā", 90);
    auto ink = std::make_shared<rt::VectorLayer>(), pen = std::make_shared<rt::VectorLayer>();
    auto mask = scene::circle(200, 200, 350, 0);
    // Changes pick their target from this list. The label and the pen are not in it and change
    // only through the entries that name them.
    const std::vector<rt::ObjectPtr> objects = {scene::picture("meadow.svg", 1280, 720),
                                                scene::picture("sun.svg", 150, 150),
                                                scene::circle(0, 0, 80, 0x2277CC),
                                                spike(),
                                                card,
                                                mask,
                                                ink};
    for (const rt::ObjectPtr& object : objects) stage.addChild(object);
    card->addChild(scene::rect(-20, -90, 200, 130, 0xFFEECC, 0.8));
    card->addChild(label);
    ink->addChild(pen);
    // There is no moveTo, so a scribble goes on from wherever the pen was left. It reads pen by
    // reference and so follows it when a change puts a new layer there.
    const auto scribble = [&](rt::DisplayObject&) {
        pen->lineStyle(3 + upTo(9), uint32_t(random() & 0xFFFFFF), sometimes() ? 0.5 : 1);
        for (int i = 0; i < 15; ++i) pen->lineTo(upTo(400), upTo(300));
    };
    // Scribble is listed twice to come up twice as often. Removing a child of the ink can take
    // away the current pen, and scribbles then leave no trace until a new one is added. The mask
    // entry keeps the circle from masking itself.
    const std::function<void(rt::DisplayObject&)> changes[] = {
        [&](auto& o) { o.setPosition(upTo(1100) - 100, upTo(600) - 100); },
        [&](auto& o) { o.setX(o.x() + 0.3); },
        [&](auto& o) { o.setScale(0.5 + upTo(1), 0.5 + upTo(1)); },
        [&](auto& o) { o.setRotation(sometimes() ? upTo(360) : 0); },
        [&](auto& o) { o.setAlpha(sometimes() ? upTo(1) : 1); },
        [&](auto& o) { o.setVisible(!sometimes()); },
        [&](auto& o) { o.setGlow(sometimes() ? std::optional(rt::Glow{.blurX = upTo(40)}) : std::nullopt); },
        [&](auto& o) { o.setMask(sometimes() && &o != mask.get() ? mask.get() : nullptr); },
        [&](auto& o) { stage.setChildIndex(o, random() % objects.size()); },
        [&](auto&) { label->setText(sometimes() ? "jī" : "zhuāng"); },
        [&](auto&) { ink->addChild(pen = std::make_shared<rt::VectorLayer>()); },
        [&](auto&) { ink->removeChildAt(random() % 6); },
        [&](auto&) { pen->clear(); },
        scribble,
        scribble,
    };

    render::Renderer wholeRenderer;
    scene::Frame byRegions(renderer, stage, 500, 300), whole(wholeRenderer, stage, 500, 300);
    for (int step = 0; step < 800; ++step) {
        const size_t change = random() % std::size(changes);
        changes[change](*objects[random() % objects.size()]);
        byRegions.update(renderer, stage);
        // Without this the second renderer would also draw by regions, and both could make the
        // same mistake.
        wholeRenderer.invalidate();
        whole.update(wholeRenderer, stage);
        // An assertion rather than an expectation: the screen is carried over from step to step,
        // so one wrong region would make later steps fail too.
        ASSERT_EQ(byRegions.differences(whole, 6), 0) << "step " << step << ", change " << change;
        // While settling, a picture may still be a stretched image, which a fresh renderer would
        // draw sharp.
        if (renderer.settling()) continue;
        // The two share their history, and so would share a stale glow, mask or ink image.
        render::Renderer fresh;
        ASSERT_EQ(byRegions.differences(scene::Frame(fresh, stage, 500, 300), 6), 0) << "fresh, step " << step;
    }
}

TEST_F(RegionsTest, NextPageRedrawsAShapeOnlyIfItLooksDifferent) {
    rt::VectorPath plain = spike()->geometry().paths[0];
    plain.fill = {.kind = rt::Paint::Kind::Linear,
                  .color = {},
                  .stops = {{0, {0xFF0000}}, {1, {0xFF}}},
                  .from = {},
                  .to = {90, 0}};
    // This extra point at (10, 20) is the one that the last difference moves to x = 40.
    plain.commands.push_back({rt::PathCommand::Op::Line, {{10, 20}}});
    const std::function<void(rt::VectorPath&)> differences[] = {
        [](auto& p) { p.stroke.color.rgb = 0x0044FF; },
        [](auto& p) { p.stroke.color.alpha = 0.5; },
        [](auto& p) { p.fill.stops[1].color.rgb = 0x00FF00; },
        [](auto& p) { p.fill.to.x = 30; },
        [](auto& p) { p.roundCaps = false; },
        [](auto& p) { p.commands.back().p[0].x = 40; },
    };
    scene::Frame screen(renderer, stage, 640, 360);
    // Replaces the page by a newly built object, so an unchanged screen can only come from
    // comparing what the shapes look like, not which objects they are.
    const auto show = [&](const rt::VectorPath& path) {
        stage.removeAllChildren();
        stage.addChild(scene::shape(path)).setPosition(200, 200);
        return screen.update(renderer, stage);
    };
    for (const auto& differ : differences) {
        // The first call puts the plain shape back after the previous round's variant; only the
        // second one shows that an equal shape costs no pixels.
        show(plain);
        EXPECT_EQ(show(plain), 0);
        rt::VectorPath other = plain;
        differ(other);
        EXPECT_GT(show(other), 0) << &differ - differences;
    }
}

TEST_F(RegionsTest, DrawsOnlyWhatChanged) {
    stage.addChild(scene::picture("meadow.svg", 1280, 720));
    for (int i = 0; i < 96; ++i)
        stage.addChild(scene::rect(0, 0, 60, 60, 0x2277CC)).setPosition(i % 12 * 100, i / 12 * 80);
    stage.addChild(scene::text("mā", 90)).setPosition(600, 400);
    stage.childAt(50).setGlow(rt::Glow{});
    scene::Frame screen(renderer, stage, 1280, 720);
    EXPECT_EQ(screen.update(renderer, stage), 0);

    // Child 0 is the meadow, so child 1 is the first tile, at (0, 0).
    rt::DisplayObject& tile = stage.childAt(1);
    stage.setChildIndex(tile, stage.numChildren());
    tile.setPosition(1200, 650);
    // Room for the tile's old and new places, each 60 pixels wide with 3 to spare on every side:
    // 8712 pixels in all. A single box around both places would cover nearly the whole frame.
    EXPECT_LE(screen.update(renderer, stage), 2 * 66 * 66);
}

}  // namespace
