// Text with the shipped fonts: the families resolve to the files we ship,
// and tone-marked pinyin and characters leave ink.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "runtime/render/fonts.h"
#include "scene.h"

namespace {

std::string resolvedFamily(const std::string& layoutFamily) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* ctx = pango_font_map_create_context(map);
    PangoFontDescription* want = pango_font_description_from_string(render::fontFamilyFor(layoutFamily).c_str());
    PangoFont* font = pango_font_map_load_font(map, ctx, want);
    std::string family;
    if (font) {
        PangoFontDescription* got = pango_font_describe(font);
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
    EXPECT_GT(f.countUnlike(0xFFFFFF, 40, 60, 1240, 200), 2000);
    // Centred: nothing at the far left of the pinyin box.
    EXPECT_EQ(f.countUnlike(0xFFFFFF, 40, 60, 200, 200), 0);
    // Red characters at the left of the rich field, dark pinyin after them.
    int red = 0;
    for (int y = 300; y < 500; ++y)
        for (int x = 40; x < 360; ++x)
            if (scene::near(f.at(x, y), 0xCC0000, 40)) ++red;
    EXPECT_GT(red, 3000);
    // The same field drawn at alpha 0.5 is lighter but still there.
    rich->setAlpha(0.5);
    scene::Frame faded(renderer, stage, 1280, 720);
    EXPECT_GT(faded.countUnlike(0xFFFFFF, 40, 300, 360, 500), 1000);
    EXPECT_FALSE(scene::near(faded.at(0, 0), 0xCC0000, 40));
}

}  // namespace
