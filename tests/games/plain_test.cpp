/*
 * Presses the numbered say buttons of the pages that only speak and listens to what is played. A
 * button must be silent under the pointer and give one sound when clicked; a second sound would
 * betray a verdict. The tests then look for some of the sounds by name and make sure the page has
 * not changed.
 */
#include <algorithm>

#include "tests/support/page.h"

namespace course {
namespace {

// Clicks every button that speaks, and lets its motion run to the end; gives all that was heard.
Strings pressEverything(Page& page) {
    Strings heard;
    // Counts up from say1 and stops at the first number without a button, so a gap in the
    // numbering would leave the later ones untried.
    for (int n = 1; page.root().findChild(rt::numberedName("say", n)); ++n) {
        // Drops what was heard before, so that the next check sees only what the pointer causes by
        // passing.
        page.takeSounds();
        page.moveTo(page.pointOn(page.get("say", n)));
        page.step(12);
        EXPECT_EQ(page.takeSounds(), Strings{}) << "say" << n << " would cut the task short as the pointer passes";
        page.click("say", n);
        // Waits long enough for a sound that comes late in the motion to be counted with the
        // click's own.
        page.step(150);
        const Strings said = page.takeSounds();
        EXPECT_EQ(said.size(), 1u) << "say" << n << " says one thing once, and starts no verdict";
        heard.insert(heard.end(), said.begin(), said.end());
    }
    return heard;
}

TEST(PlainPages, SpeakWhenPressedAndJudgeNothing) {
    const struct {
        int lesson;
        const char* module;
        Strings amongOthers;
    } cases[] = {
        {9, "jy3", {"i1_-_yi1_fu5", "u1_-_wu1_gui1", "v1_-_yu4_mi3"}},
        {17, "jy1", {"bo1_-_a1", "bo1_-_a2_-_ba2", "mo1_-_a3_-_ma3", "ma1_-_ma2_-_ma3_-_ma4"}},
        {21, "jy1", {"le1", "i2", "le1_-_i2_-_li2", "le1_-_u4_-_lu4"}},
        {22, "jy1", {"de1", "a4", "de1_-_a4_-_da4_-_da4_xiang4", "di2_zi5"}},
        {26, "jy1", {"ge1_-_a1_-_ga1", "ke1_-_e1_-_ke1", "he1_-_u1_-_hu1"}},
        {26, "jy4", {"ge1_-_gou3", "ke1_-_ka3_che1", "he1_-_he2_ma3"}},
        {27, "jy1", {"ji1_-_v2_-_ju2_-_ju2_zi5", "ji1_-_v4_-_ju4_-_ju4_zi5", "ji1_-_i1_-_ji1"}},
        {39, "jy4", {"chi1_-_u2_-_chu2", "shu1_shu5", "shi4", "shi1", "ta1_shu1_shu5_shi4_chu2_shi1"}},
    };
    for (const auto& plain : cases) {
        Page page(plain.lesson, plain.module);
        SCOPED_TRACE(page.onScreen());
        const Strings heard = pressEverything(page);
        // The table names only some of the sounds, so others may be heard too, and one may come
        // more than once.
        for (const std::string& stem : plain.amongOthers) EXPECT_GT(std::ranges::count(heard, stem), 0) << stem;
        EXPECT_EQ(page.onScreen(), lessonPath(plain.lesson, plain.module));
    }
}

}  // namespace
}  // namespace course
