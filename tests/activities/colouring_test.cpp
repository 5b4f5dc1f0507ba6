/*
 * Plays the colouring pages through clicks and checks three things: the colour an area shows, the
 * feedback clip that starts, and the sounds. Colours are read from clip frames, where frame 1 is
 * uncoloured and frame 4 is colour 3. The pen shows the chosen colour in the same way and follows
 * the pointer as frames pass, so several checks depend on a step between a move and a click.
 */
#include "activities/colouring/rows.h"
#include "runtime/core/text_field.h"
#include "tests/support/page.h"

namespace course {
namespace {

class Picture : public Page {
public:
    using Page::Page;

    // The feedback clip that a click there starts, if any.
    std::string verdictOf(const std::string& name) {
        // Gives the feedback of an earlier click time to run out, so that what plays afterwards
        // belongs to this one.
        step(30);
        click(name);
        return playingFeedback();
    }

    std::string playingFeedback() const {
        std::string playing;
        for (const char* name : {"duimc", "cuomc"})
            if (clip(name).isPlaying()) playing += name;
        // If both clips play, both names come back joined, so a match with one name also shows
        // that the other is at rest.
        return playing;
    }

    // 0 for none.
    int colourOf(const std::string& name) const { return clip(name).currentFrame() - 1; }
};

TEST(Colouring, AreasOnlySpeakUntilAColourIsChosen) {
    for (const colouring::Row& row : colouring::kRows) {
        Picture page(row);
        for (int n = 1; n <= row.areas; ++n) {
            const std::string area = rt::numberedName("a", n);
            SCOPED_TRACE(page.onScreen() + " " + area);
            // Empties the record, so the single sound counted below comes from the click.
            page.takeSounds();
            EXPECT_EQ(page.verdictOf(area), "");
            EXPECT_EQ(page.colourOf(area), 0);
            EXPECT_EQ(page.takeSounds().size(), 1u);
        }
        EXPECT_EQ(page.colourOf("mcPen"), 0);
    }
}

TEST(Colouring, EveryAreaTakesEveryColourAndIsJudgedByItsRule) {
    const struct {
        int lesson;
        const char* module;
        int colours;
        std::string rightColours;  // of a1, a2 and so on: * for any, - for none
    } cases[] = {
        {1, "jy2", 3, "111222333"},   {8, "jy1", 3, "--*---"},          {17, "jy5", 3, "****----"},
        {23, "jy1", 4, "1112233344"}, {30, "jy3", 3, "32132313231323"},
    };
    for (const auto& game : cases) {
        Picture page(game.lesson, game.module);
        for (int colour = 1; colour <= game.colours; ++colour) {
            EXPECT_EQ(page.verdictOf(rt::numberedName("color", colour)), "");
            EXPECT_EQ(page.colourOf("mcPen"), colour);
            int n = 0;
            for (const char right : game.rightColours) {
                const std::string area = rt::numberedName("a", ++n);
                SCOPED_TRACE(page.onScreen() + " " + area + " in colour " + std::to_string(colour));
                // The areas still show the round before: 0 in the first round, then 1 while colour
                // 2 is being tried.
                EXPECT_EQ(page.colourOf(area), colour - 1) << "it keeps its colour until it is clicked again";
                // The character is compared with the colour's digit: on the first page a4 has '2',
                // so it is right in colour 2 and wrong in 1 and 3.
                EXPECT_EQ(page.verdictOf(area), right == '*' || right == '0' + colour ? "duimc" : "cuomc");
                EXPECT_EQ(page.colourOf(area), colour);
            }
        }
    }
}

TEST(Colouring, ByNumberReadsTheKeyAtEachClick) {
    Picture page(30, "jy3");
    page.click("color2");
    // With colour 2 chosen, " 2.9 " counts as 2, so spaces and the fraction are dropped, but "2x"
    // is not read as 2.
    for (const auto& [key, verdict] : {std::pair{" 2.9 ", "duimc"}, {"2", "duimc"}, {"", "cuomc"}, {"2x", "cuomc"}}) {
        page.get<rt::TextField>("a1/txt").setText(key);
        EXPECT_EQ(page.verdictOf("a1"), verdict) << '"' << key << '"';
    }
}

TEST(Colouring, AClickPassesThroughThePensOriginButNotThroughItsDrawing) {
    Picture page(23, "jy1");
    rt::DisplayObject& pen = page.get("mcPen");
    const auto clickUnderThePen = [&](const char* name) {
        const rt::Point point = page.pointOn(page.get(name));
        page.moveTo(point);
        // The pen moves to the pointer only when a frame passes; after this its origin lies
        // exactly on the point to be clicked.
        page.step();
        EXPECT_EQ((rt::Point{pen.x(), pen.y()}), point);
        page.clickAt(point.x, point.y);
    };
    clickUnderThePen("color4");
    clickUnderThePen("a9");
    EXPECT_EQ(page.colourOf("a9"), 4);
    EXPECT_EQ(page.playingFeedback(), "duimc");
    // The pen is still the topmost child, so the clicks reached the areas although it lay above
    // them.
    EXPECT_EQ(&page.root().childAt(page.root().numChildren() - 1), &pen);

    // The pointer runs onto the pen, and onto an area beneath it, before the next frame has moved the pen.
    const rt::Point onPen = page.pointOn(pen), onArea = page.pointOn(page.get("a1"));
    // Places the pointer so that the pen's drawing will cover the area: if the drawn spot is 30
    // right of the pen's origin, the pointer goes 30 left of onArea.
    page.moveTo(onArea.x - (onPen.x - pen.x()), onArea.y - (onPen.y - pen.y()));
    page.step(30);
    page.clickAt(onArea.x, onArea.y);
    EXPECT_EQ(page.colourOf("a1"), 0);
    EXPECT_EQ(page.playingFeedback(), "");
    // Now the pen's origin, not its drawing, comes to lie under the pointer, and the same click
    // gets through.
    page.step();
    page.clickAt(onArea.x, onArea.y);
    EXPECT_EQ(page.colourOf("a1"), 4);
}

}  // namespace
}  // namespace course
