/*
 * Checks what the game pages have in common: the way back, the switches between a lesson's games,
 * and how far the wiring gets when an instance is missing. The first tests run once for each row
 * of the frame table and compare it with the chain lengths written out here. The last one uses
 * fixture pages with a player of its own.
 */
#include <map>

#include "games/families.h"
#include "games/frame/rows.h"
#include "tests/support/page.h"

namespace course {
namespace frame {

// googletest finds this through the namespace of its argument, so it must stay in the one that
// holds Row. Lesson 12's fourth game is printed as lesson12_jy4.
static void PrintTo(const Row& row, std::ostream* out) {
    *out << "lesson" << row.lesson << "_jy" << row.game;
}

}  // namespace frame

namespace {

// The game-chain lessons and how many games each has, stated apart from the master table so as to check it.
const std::map<int, int> kChains = {{5, 3}, {9, 4}, {12, 4}, {17, 5}, {22, 4}, {26, 4}, {30, 3}, {34, 4}, {39, 4}};

// Outside the chains a lesson has one game, except lesson 1 with two.
int gamesOf(int lesson) {
    return kChains.contains(lesson) ? kChains.at(lesson) : lesson == 1 ? 2 : 1;
}

std::string gamePath(int lesson, int game) {
    return lessonPath(lesson, rt::numberedName("jy", game));
}

class EveryGame : public testing::TestWithParam<frame::Row> {
protected:
    const int lesson = GetParam().lesson;
    const int game = GetParam().game;
};

TEST_P(EveryGame, GoesBackAsItsKindOfLessonDoes) {
    Page page(GetParam());
    page.click("_back");
    EXPECT_EQ(page.onScreen(), kChains.contains(lesson) ? "menu" : lessonPath(lesson, "caidan"));
}

TEST_P(EveryGame, SwitchesToItsNeighboursAndToAFreshCopyOfItself) {
    // The range is cut at both ends: game 4 of lesson 12 tries 3 and 4, and the only game of a
    // lesson tries just itself.
    for (int to = std::max(1, game - 1); to <= std::min(game + 1, gamesOf(lesson)); ++to) {
        Page page(GetParam());
        // Holding the old root keeps its memory in use, so the new root cannot get the same
        // address and pass for the old one.
        const rt::ObjectPtr before = page.root().shared_from_this();
        page.click("g", to);
        EXPECT_EQ(page.lastRequested(), gamePath(lesson, to));
        EXPECT_EQ(page.host().youxiID, to);
        if (to == game) {
            EXPECT_NE(&page.root(), before.get());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameFrame, EveryGame, testing::ValuesIn(frame::kRows));

TEST(GameFrame, TheSwitchToAGameThatTheLessonLacksIsWiredButOutOfReach) {
    Page page(12, "jy4");
    EXPECT_ANY_THROW(page.click("g5"));

    // Brings the button to where the pointer can reach it. The click then asks for jy5, but jy4 is
    // still the page on screen.
    page.get("g5").setVisible(true);
    page.get("g5").setPosition(300, 670);
    page.click("g5");
    EXPECT_EQ(page.lastRequested(), gamePath(12, 5));
    EXPECT_EQ(page.onScreen(), gamePath(12, 4));
}

TEST(GameFrame, AMissingInstanceEndsTheScriptWhereItStands) {
    const struct {
        const char* fixture;
        Strings wired;
    } cases[] = {
        {"first_without_game", {"_back", "g1"}},
        {"last_without_game", {}},
        {"without_g3", {"_back", "g2"}},
    };
    for (const auto& [fixture, expected] : cases) {
        rt::FamilyTable families;
        addGameFamilies(families);
        testing_player::Player player(PINYIN_FIXTURES "/frame", families);
        Strings wired;
        // The click listeners show which instances were wired, in the root's child order. Without
        // g3 these are _back and g2, and without the last instance there are none.
        for (const auto& child : player.startRoot(fixture).children())
            if (child->listeners().has(rt::EventType::Click)) wired.push_back(child->name());
        EXPECT_EQ(wired, expected) << fixture;
    }
}

}  // namespace
}  // namespace course
