// SVG pictures: their size on the output, and how often they are drawn from the SVG.
#include "runtime/core/clip.h"
#include "scene.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kSun = 0xFFCC00;

using PictureTest = scene::Test;

// The output has the stage's own 1280 x 720 size, so stage coordinates are pixel coordinates here.
// In the wide case the sun reaches from 100 + 12 * 4 = 148 to 100 + 88 * 4 = 452 and its rim to
// 468, so x = 440 must be sun and x = 480 background. The last case makes a box 34000 pixels wide,
// of which the frame shows only a part.
TEST_F(PictureTest, FillsItsBoxAtAnyScale) {
    struct Case {
        const char* name;
        double x, scaleX, scaleY, rotation;
        rt::Point sun, ground;  // the sun reaches from 12 to 88 of 100, its rim to 8 and 92
    };
    const Case cases[] = {
        {"plain", 100, 2, 2, 0, {200, 100}, {105, 5}},
        {"wide", 100, 4, 1, 0, {440, 50}, {480, 50}},
        {"tall and turned", 500, 1, 4, 90, {160, 50}, {120, 50}},
        {"mirrored", 500, -4, 1, 0, {160, 50}, {520, 50}},
        {"wider than any image", -29000, 340, 1, 0, {700, 50}, {700, 3}},
    };
    for (const Case& c : cases) {
        stage.removeAllChildren();
        auto& picture = stage.addChild(scene::picture("sun.svg", 100, 100));
        picture.setX(c.x);
        picture.setScale(c.scaleX, c.scaleY);
        picture.setRotation(c.rotation);
        const scene::Frame f(renderer, stage, 1280, 720);
        EXPECT_EQ(f.at(int(c.sun.x), int(c.sun.y)), kSun) << c.name;
        EXPECT_EQ(f.at(int(c.ground.x), int(c.ground.y)), kWhite) << c.name;
    }
}

TEST_F(PictureTest, RoundPictureTurnedAboutItsMiddleLooksTheSame) {
    auto pivot = rt::Clip::empty();
    // Half the picture's size to the left and up puts its middle on the pivot's origin, the point
    // it turns about.
    pivot->addChild(scene::picture("sun.svg", 300, 300)).setPosition(-150, -150);
    stage.addChild(pivot).setPosition(400, 300);
    for (const double alpha : {1.0, 0.5}) {
        pivot->setAlpha(alpha);
        pivot->setRotation(0);
        const scene::Frame upright(renderer, stage, 1280, 720);
        pivot->setRotation(90);
        // A quarter turn maps the pixel grid onto itself; at 33 degrees the edge pixels blend
        // differently, hence the looser tolerance below.
        EXPECT_EQ(scene::Frame(renderer, stage, 1280, 720).differences(upright, 40), 0);
        pivot->setRotation(33);
        EXPECT_EQ(scene::Frame(renderer, stage, 1280, 720).differences(upright, 80), 0);
    }
}

TEST_F(PictureTest, TweenStretchesAnImageAndEndsSharp) {
    auto& picture = stage.addChild(scene::picture("sun.svg", 300, 300));
    picture.setScale(0.1, 0.1);
    scene::Frame screen(renderer, stage, 1280, 720);
    // The scale grows from 0.11 to 1.21. The wide tolerance lets a stretched image be blurred, but
    // not misplaced.
    for (int step = 2; step <= 24; ++step) {
        picture.setScale(step * 0.05 + 0.01, step * 0.05 + 0.01);
        screen.update(renderer, stage);
        render::Renderer fresh;
        EXPECT_EQ(screen.differences(scene::Frame(fresh, stage, 1280, 720), 190), 0) << step;
    }
    EXPECT_LE(renderer.pictures().svgsDrawn(), 2U);
    EXPECT_TRUE(renderer.settling());
    // Once the scale rests, three updates have to be enough to replace the stretched image by a
    // sharp one.
    for (int frame = 0; frame < 3; ++frame) screen.update(renderer, stage);
    EXPECT_FALSE(renderer.settling());
    render::Renderer fresh;
    EXPECT_TRUE(screen.same(scene::Frame(fresh, stage, 1280, 720)));
}

TEST_F(PictureTest, SceneryOutlivesItsPageAndOldImagesGo) {
    scene::Frame screen(renderer, stage, 640, 360);
    constexpr int kPages = 60;
    for (int page = 0; page < kPages; ++page) {
        stage.removeAllChildren();
        stage.addChild(scene::picture("meadow.svg", 1280, 720));
        // On the half-size output each sun is two pixels wider than the last, so no earlier image
        // fits it. The meadow keeps its size and is drawn once, which gives 60 + 1 drawings.
        stage.addChild(scene::picture("sun.svg", 500 + 4 * page, 500));
        screen.update(renderer, stage);
        EXPECT_LE(renderer.pictures().bytes(), 640U * 360 * 4);
    }
    EXPECT_EQ(renderer.pictures().svgsDrawn(), kPages + 1U);
}

}  // namespace
