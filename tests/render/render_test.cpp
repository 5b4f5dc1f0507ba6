// The renderer on small hand-built trees, read back pixel by pixel.
#include <gtest/gtest.h>

#include "runtime/content/path_data.h"
#include "runtime/core/button.h"
#include "runtime/core/clip.h"
#include "runtime/render/png_output.h"
#include "scene.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00C000;

using RenderTest = scene::Test;

// The scale is the smaller of the two ratios. For 1000 x 360 these are 0.78 and 0.5, so the stage
// becomes 640 x 360 with bands of 180 at the sides, and output x = 500 maps back to (500 - 180) /
// 0.5 = 640.
TEST_F(RenderTest, StageIsLetterboxedWithItsAspectKept) {
    stage.addChild(scene::rect(0, 0, 1280, 720, kBlue));
    // A square output: bands above and below; a wide one: bands left and right.
    scene::Frame square(renderer, stage, 640, 640);
    EXPECT_TRUE(scene::near(square.at(320, 320), kBlue));
    EXPECT_TRUE(scene::near(square.at(320, 5), render::Renderer::kBorder, 4));
    EXPECT_TRUE(scene::near(square.at(320, 635), render::Renderer::kBorder, 4));
    EXPECT_TRUE(scene::near(square.at(320, 145), kBlue));  // 640x360 stage from y=140
    scene::Frame wide(renderer, stage, 1000, 360);
    EXPECT_TRUE(scene::near(wide.at(100, 180), render::Renderer::kBorder, 4));
    EXPECT_TRUE(scene::near(wide.at(500, 180), kBlue));
    const auto v = render::Viewport::fit(1000, 360);
    EXPECT_DOUBLE_EQ(v.scale, 0.5);
    EXPECT_EQ(v.toStage(500, 180).x, 640);
}

// The line is 40 thick and covers y 340 to 380; the circle covers x 300 to 500. Only where both
// overlap may red appear.
TEST_F(RenderTest, MaskedLayerShowsInkOnlyInsideTheMask) {
    auto mask = scene::circle(400, 360, 100, kGreen);
    auto layer = std::make_shared<rt::VectorLayer>();
    layer->lineStyle(40, kRed);
    layer->moveTo(100, 360);
    layer->lineTo(1100, 360);
    stage.addChild(mask);
    stage.addChild(layer);
    layer->setMask(mask.get());
    scene::Frame f(renderer, stage, 1280, 720);
    f.save("masked_layer.png");
    EXPECT_TRUE(scene::near(f.at(400, 360), kRed));    // inside the mask, on the line
    EXPECT_TRUE(scene::near(f.at(200, 360), kWhite));  // on the line, outside the mask
    EXPECT_TRUE(scene::near(f.at(900, 360), kWhite));
    EXPECT_TRUE(scene::near(f.at(400, 300), kWhite));  // inside the mask, off the line: the mask is not drawn
    // Equal counts mean that no pixel outside this box was touched, neither by the line nor by the
    // mask itself.
    EXPECT_EQ(f.countUnlike(kWhite, 0, 0, 1280, 720), f.countUnlike(kWhite, 300, 340, 500, 380));
}

// The mask's own coordinates start at 0, but its holder stands at x = 600, so it has to open the
// strip from 600 to 700. Ignoring the holder would show the red at the left edge of the stage
// instead.
TEST_F(RenderTest, MaskFollowsItsOwnPlaceInTheTree) {
    auto holder = rt::Clip::empty();
    holder->setPosition(600, 0);
    auto mask = scene::rect(0, 0, 100, 720, kGreen);
    holder->addChild(mask);
    auto content = scene::rect(0, 300, 1280, 100, kRed);
    stage.addChild(holder);
    stage.addChild(content);
    content->setMask(mask.get());
    scene::Frame f(renderer, stage, 1280, 720);
    EXPECT_TRUE(scene::near(f.at(650, 350), kRed));
    EXPECT_TRUE(scene::near(f.at(550, 350), kWhite));
    EXPECT_TRUE(scene::near(f.at(650, 100), kWhite));
}

TEST_F(RenderTest, GlowWidensTheDrawnAreaInItsColour) {
    auto square = scene::rect(500, 300, 100, 100, kBlue);
    stage.addChild(square);
    // Taken before the glow is set, as the measure to compare with. The square's edges lie on
    // whole pixels, so it covers exactly 100 x 100 of them.
    scene::Frame plain(renderer, stage, 1280, 720);
    rt::Glow glow;
    glow.color = rt::Color{0xFFFF00, 1};
    glow.blurX = glow.blurY = 20;
    glow.strength = 3;
    glow.quality = 2;
    square->setGlow(glow);
    scene::Frame glowing(renderer, stage, 1280, 720);
    glowing.save("glow.png");
    const int before = plain.countUnlike(kWhite, 0, 0, 1280, 720);
    const int after = glowing.countUnlike(kWhite, 0, 0, 1280, 720);
    EXPECT_EQ(before, 100 * 100);
    EXPECT_GT(after, before + 4 * 100 * 6);                 // a band of several pixels all round
    EXPECT_TRUE(scene::near(glowing.at(550, 350), kBlue));  // the item itself stays on top
    // This is x = 496, four pixels outside the edge at 500. Yellow over white lowers only the blue
    // channel, so red and green must stay high while blue drops.
    const uint32_t edge = glowing.at(504 - 8, 350);         // just left of the square: yellowish
    EXPECT_GT((edge >> 16) & 0xFF, 200u);
    EXPECT_GT((edge >> 8) & 0xFF, 200u);
    EXPECT_LT(edge & 0xFF, 200u);
    EXPECT_TRUE(scene::near(glowing.at(300, 350), kWhite));
}

// Red at half strength over white gives 0xFF8080. If each child were faded by itself, the overlap
// from x = 200 to 300 would be covered twice and come out near 0xFF4040. The container therefore
// has to be put together first and faded afterwards.
TEST_F(RenderTest, AlphaFadesAContainerAsOnePicture) {
    auto clip = rt::Clip::empty();
    clip->addChild(scene::rect(100, 100, 200, 200, kRed));
    clip->addChild(scene::rect(200, 100, 200, 200, kRed));  // overlaps the first
    clip->setAlpha(0.5);
    stage.addChild(clip);
    scene::Frame f(renderer, stage, 1280, 720);
    EXPECT_TRUE(scene::near(f.at(150, 200), 0xFF8080, 6));
    EXPECT_TRUE(scene::near(f.at(250, 200), 0xFF8080, 6));  // no darker where they overlap
    clip->setAlpha(0);
    scene::Frame gone(renderer, stage, 1280, 720);
    EXPECT_EQ(gone.countUnlike(kWhite, 0, 0, 1280, 720), 0);
}

// A button definition names its drawings by symbol, so each state needs a symbol in the library as
// well as an item that refers to it.
TEST_F(RenderTest, ButtonDrawsItsCurrentState) {
    auto up = scene::rect(0, 0, 100, 100, kRed);
    auto over = scene::rect(0, 0, 100, 100, kGreen);
    auto down = scene::rect(0, 0, 100, 100, kBlue);
    auto library = std::make_shared<rt::Library>();
    // Registers the drawing's geometry under the given name and returns a list with one item that
    // points to that name.
    const auto itemsOf = [&](const std::string& name, const std::shared_ptr<rt::ShapeObject>& drawing) {
        auto symbol = std::make_shared<rt::SymbolDef>();
        symbol->name = name;
        symbol->kind = rt::SymbolKind::Shape;
        symbol->shape = drawing->geometryPtr();
        library->addSymbol(symbol);
        rt::PlacedItem item;
        item.symbol = name;
        return std::vector{item};
    };
    rt::ButtonDef def;
    def.up = itemsOf("up", up);
    def.over = itemsOf("over", over);
    def.down = itemsOf("down", down);
    auto button = std::make_shared<rt::Button>(def, library);
    button->setPosition(100, 100);
    stage.addChild(button);
    const std::pair<rt::ButtonState, uint32_t> table[] = {
        {rt::ButtonState::Up, kRed}, {rt::ButtonState::Over, kGreen}, {rt::ButtonState::Down, kBlue}};
    // The button stands at (100, 100) and is 100 wide, so (150, 150) is the middle of whichever
    // state is drawn. Each round renders a new frame after the change of state.
    for (const auto& [state, colour] : table) {
        button->setState(state);
        scene::Frame f(renderer, stage, 1280, 720);
        EXPECT_TRUE(scene::near(f.at(150, 150), colour)) << int(state);
    }
}

TEST_F(RenderTest, WritesAPngOfAnySize) {
    stage.addChild(scene::rect(0, 0, 640, 720, kRed));
    const auto file = std::filesystem::path(RENDER_OUTPUT) / "any_size.png";
    // A file left by an earlier run would otherwise pass the size checks below even if nothing
    // were written now.
    std::filesystem::remove(file);
    ASSERT_TRUE(render::writePng(renderer, stage, 333, 200, file));
    // If the file can't be read, cairo returns an error surface instead of null. Its size is 0, so
    // the checks below fail without a crash, and it may still be destroyed.
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.string().c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), 333);
    EXPECT_EQ(cairo_image_surface_get_height(png), 200);
    cairo_surface_destroy(png);
}

TEST_F(RenderTest, MaskWorksByItsShapeNotByItsPaint) {
    auto fadedPart = rt::Clip::empty();
    fadedPart->addChild(scene::rect(0, 0, 200, 200, kGreen)).setAlpha(0.2);
    auto line = std::make_shared<rt::VectorLayer>();
    line->lineStyle(100, kGreen, 0.2);
    // With no moveTo the line has to start at the layer's origin; the diagonal then runs through
    // the sampled point (100, 100).
    line->lineTo(200, 200);
    // Each mask covers (100, 100) and leaves (300, 100) free. If paint counted, the pale ones
    // would let only a part of the red through and the clear one none. The array also keeps the
    // masks alive while setMask is given bare pointers to them.
    const std::pair<const char*, rt::ObjectPtr> masks[] = {
        {"pale fill", scene::rect(0, 0, 200, 200, kGreen, 0.2)},
        {"clear fill", scene::rect(0, 0, 200, 200, kGreen, 0)},
        {"faded part", fadedPart},
        {"pale line", line},
        {"pale picture", scene::picture("mist.svg", 200, 200)},
    };
    for (const auto& [name, mask] : masks) {
        stage.removeAllChildren();
        stage.addChild(scene::rect(0, 0, 1280, 720, kRed)).setMask(mask.get());
        stage.addChild(mask);
        const scene::Frame f(renderer, stage, 1280, 720);
        // An exact comparison, because a mask that let through 99 percent would already be wrong.
        EXPECT_EQ(f.at(100, 100), kRed) << name;
        EXPECT_EQ(f.at(300, 100), kWhite) << name;
    }
}

// Sizes and scales at the limits of the number range must not spoil the drawing that follows. A
// cairo context that has met an error ignores later calls, so the blue square added last tells
// whether the frame survived.
TEST_F(RenderTest, ObjectsTooSmallOrTooLargeToDrawLeaveTheRestOfTheFrameAlone) {
    // One object of each kind, with the size used as stroke width, segment length, blur, glow
    // strength, font size or picture size.
    const auto objectsOfSize = [](double size) {
        rt::VectorPath outlined;
        content::ellipse(outlined.commands, 0, 0, 50, 50);
        outlined.stroke = rt::Paint::solid({kRed, 1});
        outlined.strokeWidth = size;
        auto ink = std::make_shared<rt::VectorLayer>();
        ink->lineStyle(size, kRed);
        for (int i = 0; i < 70; ++i) ink->lineTo(i * size, i);
        auto glowing = scene::rect(0, 0, 50, 50, kRed);
        glowing->setGlow(rt::Glow{.blurX = size, .blurY = size, .strength = size});
        return std::vector<rt::ObjectPtr>{scene::shape(outlined), ink, glowing, scene::text("a", size),
                                          scene::picture("sun.svg", size, size)};
    };
    struct Case {
        double size, scaleX, scaleY;
    };
    // Some cases look harmless factor by factor: 1e-200 is not zero, but its square underflows to
    // 0, so the matrix has no inverse. In the same way the square of 1e300 overflows to infinity.
    for (const Case& c :
         {Case{50, 0, 0}, Case{50, 0, 1}, Case{50, 1e-200, 1e-200}, Case{50, 3e4, 3e4}, Case{50, 1e12, 1},
          Case{50, 1e300, 1e300}, Case{50, NAN, 1}, Case{0, 1, 1}, Case{1e5, 1, 1}, Case{1e12, 1, 1}}) {
        stage.removeAllChildren();
        for (const rt::ObjectPtr& object : objectsOfSize(c.size)) stage.addChild(object).setScale(c.scaleX, c.scaleY);
        stage.addChild(scene::rect(600, 300, 80, 80, kBlue));
        // The output is a quarter of the stage, so (160, 85) is stage point (640, 340), the middle
        // of the blue square.
        EXPECT_EQ(scene::Frame(renderer, stage, 320, 180).at(160, 85), kBlue) << c.size << " at " << c.scaleX;
    }
}

}  // namespace
