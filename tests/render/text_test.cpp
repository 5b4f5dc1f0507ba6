// Text with the shipped fonts: the families resolve to the files we ship,
// and tone-marked pinyin and characters leave ink.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "runtime/render/fonts.h"
#include "scene.h"

namespace {

// Tells which family Pango really loads for a layout's font name. Pango puts another font in place
// of one it can't find, so the loaded font has to be asked, not the description that was
// requested. The result is empty if no font could be loaded.
std::string resolvedFamily(const std::string& layoutFamily) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* ctx = pango_font_map_create_context(map);
    PangoFontDescription* want = pango_font_description_from_string(render::fontFamilyFor(layoutFamily).c_str());
    PangoFont* font = pango_font_map_load_font(map, ctx, want);
    std::string family;
    if (font) {
        PangoFontDescription* got = pango_font_describe(font);
        // Copied into the string before the description, which owns the name, is freed.
        family = pango_font_description_get_family(got);
        pango_font_description_free(got);
        g_object_unref(font);
    }
    pango_font_description_free(want);
    g_object_unref(ctx);
    return family;
}

TEST(Fonts, LayoutFamiliesResolveToTheShippedFonts) {
    scene::loadTestFonts();
    EXPECT_EQ(resolvedFamily("Andika"), "Andika");
    EXPECT_EQ(resolvedFamily("Kai"), "AR PL UKai CN");
}

// Two fields are checked in one frame: a centred line of pinyin, and below it a field that mixes
// two fonts, sizes and colours.
TEST(Text, PinyinWithToneMarksAndCharactersLeaveInk) {
    scene::loadTestFonts();
    testing_player::Player player{RENDER_FIXTURES};
    rt::Stage& stage = player.stage();
    auto pinyin = std::make_shared<rt::TextField>();
    rt::TextStyle andika;
    andika.font = "Andika";
    andika.size = 96;
    andika.color = rt::Color{0x333333, 1};
    pinyin->setStyle(andika);
    pinyin->setSize(1200, 140);
    pinyin->setAlign(rt::TextAlign::Center);
    pinyin->setText("ā á ǎ à ǖ");
    pinyin->setPosition(40, 60);
    auto rich = std::make_shared<rt::TextField>();
    rich->setSize(1200, 200);
    rich->setPosition(40, 300);
    rt::TextStyle kai = andika;
    kai.font = "Kai";
    kai.size = 150;
    kai.color = rt::Color{0xCC0000, 1};
    rt::TextStyle small = andika;
    small.size = 60;
    rich->setRuns({{"妈妈", kai}, {" mā ma", small}});
    stage.addChild(pinyin);
    stage.addChild(rich);
    render::Renderer renderer;
    scene::Frame f(renderer, stage, 1280, 720);
    f.save("text.png");
    // The box is the pinyin field itself, 1200 x 140 at (40, 60).
    EXPECT_GT(f.countUnlike(0xFFFFFF, 40, 60, 1240, 200), 2000);
    // Centred: nothing at the far left of the pinyin box.
    EXPECT_EQ(f.countUnlike(0xFFFFFF, 40, 60, 200, 200), 0);
    // Red characters at the left of the rich field, dark pinyin after them.
    int red = 0;
    // Counts only pixels close to the red of the large characters, so the dark pinyin in the same
    // field can't make up for missing ones.
    for (int y = 300; y < 500; ++y)
        for (int x = 40; x < 360; ++x)
            if (scene::near(f.at(x, y), 0xCC0000, 40)) ++red;
    EXPECT_GT(red, 3000);
    // The same field drawn at alpha 0.5 is lighter but still there.
    rich->setAlpha(0.5);
    scene::Frame faded(renderer, stage, 1280, 720);
    // Red at half strength over white is still far enough from white to be counted, though the
    // thin edges drop out.
    EXPECT_GT(faded.countUnlike(0xFFFFFF, 40, 300, 360, 500), 1000);
    EXPECT_FALSE(scene::near(faded.at(0, 0), 0xCC0000, 40));
}

// A field of size 100 whose origin lies on the baseline, at the left, middle or right of the text
// as the alignment says.
std::shared_ptr<rt::TextField> baselineText(const std::string& text, const std::string& font, rt::TextAlign align) {
    auto field = std::make_shared<rt::TextField>();
    field->setStyle({.font = font, .size = 100});
    field->setOnBaseline(true);
    field->setAlign(align);
    field->setText(text);
    return field;
}

TEST(Text, BaselineTextStandsOnItsOriginAndDoesNotWrap) {
    scene::loadTestFonts();
    for (auto align : {rt::TextAlign::Left, rt::TextAlign::Center, rt::TextAlign::Right}) {
        testing_player::Player player{RENDER_FIXTURES};
        auto field = baselineText("xxx xxx", "Andika", align);
        field->setPosition(640, 300);
        player.stage().addChild(field);
        const rt::Rect ink = render::TextOutliner().measure(*field).ink;
        // The letter x has no descender, so its ink has to end at the baseline, which is y = 0 for
        // the field.
        EXPECT_NEAR(ink.bottom, 0, 2);
        // The share of the width left of the origin has to cancel the ink's left edge. Centred ink
        // 300 wide starts near -150, and 0.5 * 300 brings the sum back to 0. The 6 units allow for
        // the blank space beside the letters.
        EXPECT_NEAR(ink.left + ink.width() * rt::shareLeftOfOrigin(align), 0, 6);
        render::Renderer renderer;
        const scene::Frame frame(renderer, player.stage(), 1280, 720);
        // The measured ink box, moved to the field's place at (640, 300) and widened by 2 pixels
        // for blurred edges.
        const int inside =
            frame.countUnlike(0xFFFFFF, int(638 + ink.left), int(298 + ink.top), int(642 + ink.right), 302);
        EXPECT_GT(inside, 1000);
        // No ink outside that box: the drawing agrees with the measurement, and no second line has
        // appeared below the baseline.
        EXPECT_EQ(inside, frame.countUnlike(0xFFFFFF, 0, 0, 1280, 720));
    }
}

// Bounds that are too small would cut off tone marks or descenders, and bounds that are too wide
// would cover more than the text needs. Ink 200 wide may have bounds of up to 280.
TEST(Text, BaselineBoundsHoldTheInkAndLittleMore) {
    scene::loadTestFonts();
    const std::pair<const char*, const char*> cases[] = {
        {"ǖ", "Andika"},      {"jī", "Andika"},   {"zhuāng", "Andika"}, {"mā ma", "Andika"},  {"lì lì lì", "Andika"},
        {"wǒ men", "Andika"}, {"bpdq", "Andika"}, {"39", "Andika"},     {"ba\npa", "Andika"}, {"妈妈，好！", "Kai"},
    };
    for (const auto& [text, font] : cases) {
        const auto field = baselineText(text, font, rt::TextAlign::Center);
        const rt::Rect ink = render::TextOutliner().measure(*field).ink, bounds = field->localBounds();
        EXPECT_TRUE(bounds.contains({ink.left, ink.top}) && bounds.contains({ink.right, ink.bottom})) << text;
        EXPECT_LT(bounds.width(), ink.width() * 1.15 + 50) << text;
    }
}

// Compares how many pixels the same text inks with and without bold, and asks for at least a fifth
// more. This has to hold for Kai too, so bold can't depend on a separate face.
TEST(Text, BoldIsHeavierEvenInAFontWithoutABoldFace) {
    scene::loadTestFonts();
    for (const auto& [text, font] : {std::pair{"ma", "Andika"}, std::pair{"妈", "Kai"}}) {
        const auto ink = [&](bool bold) {
            // A new stage for each call, so the plain text and the bold text never share a frame.
            testing_player::Player player{RENDER_FIXTURES};
            auto field = baselineText(text, font, rt::TextAlign::Left);
            // Replaces the text set by the helper with a single run that carries the weight.
            field->setRuns({{text, {.font = font, .size = 100, .bold = bold}}});
            player.stage().addChild(field).setY(200);
            render::Renderer renderer;
            return scene::Frame(renderer, player.stage(), 1280, 720).countUnlike(0xFFFFFF, 0, 0, 300, 300);
        };
        EXPECT_GT(ink(true), ink(false) * 1.2) << font;
    }
}

// Only the Chinese character may be reported: the pinyin letter with its two marks is in Andika,
// and the space must not count as missing.
TEST(Text, MeasuringNamesTheCharactersThatTheFontLacks) {
    scene::loadTestFonts();
    const auto field = baselineText("ǚ 马", "Andika", rt::TextAlign::Left);
    EXPECT_EQ(render::TextOutliner().measure(*field).missing, std::vector<std::string>{"马"});
}

}  // namespace
