// The cover, the lesson list and the activity menu: what each click stores
// in the host and which load it asks for.
#include "host/caidan/caidan.h"
#include "host/menu/menu.h"
#include "tests/host/host_player.h"

namespace host_test {
namespace {

using Strings = std::vector<std::string>;

// The list keeps the number as text and the host as an integer, so both are checked after each
// click.
TEST_F(HostTest, EveryLessonButtonAsksForItsLessonsCaidanByItsName) {
    toMenu();
    auto* list = dynamic_cast<course::Menu*>(p.host->ld1->content()->script());
    ASSERT_NE(list, nullptr);
    // Without the hold the first click could bring its activity menu and remove the list, and the
    // other 38 buttons would be gone.
    p.player.holdLoads(true);
    for (int n = 1; n <= 39; ++n) {
        p.click(*p.host->ld1, "a" + std::to_string(n));
        EXPECT_EQ(list->lessionNum, std::to_string(n));
        EXPECT_EQ(host().lessionNum, n);
        EXPECT_EQ(p.lastRequested(), "Menu/lession" + std::to_string(n) + "/caidan");
    }
    // The 2 are the cover and the list, requested before the loop. With one request for each of
    // the 39 buttons that makes 41.
    EXPECT_EQ(p.requested().size(), 2u + 39u);
}

TEST_F(HostTest, ActivityClipsLoadTheirActivityFromTheCurrentLesson) {
    toMenu();
    p.click(*p.host->ld1, "a13");
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld2=Menu/lession13/caidan"});
    auto* menu = dynamic_cast<course::Caidan*>(p.host->ld2->content()->script());
    ASSERT_NE(menu, nullptr);
    // Held so that the activity menu stays in ld2 for all five clicks.
    p.player.holdLoads(true);
    const char* modules[] = {"kuai", "si", "jy1", "shu", "pin"};
    for (int n = 1; n <= 5; ++n) {
        p.click(*p.host->ld2, "a" + std::to_string(n));
        EXPECT_EQ(menu->neirongIndex, n);
        EXPECT_EQ(host().neirongIndex, n);
        // The clips count from 1 and the array from 0: a3 stores 3 and loads modules[2], which is
        // jy1.
        EXPECT_EQ(p.lastRequested(), std::string("Menu/lession13/") + modules[n - 1]);
    }
}

// Walks the slots in turn: list in ld1, activity menu in ld2, game in ld1, activity menu in ld2.
// The back button then goes through ldF, so the list ends in ld and not in ld1, where the
// alternation would have put it.
TEST_F(HostTest, TheActivityMenusBackButtonLeadsToTheListInLd) {
    toMenu();
    p.click(*p.host->ld1, "a1");
    p.player.settle();
    p.click(*p.host->ld2, "a3");
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld1=Menu/lession1/jy1"});
    host().caidanLoader();  // a game's back button
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld2=Menu/lession1/caidan"});
    p.click(*p.host->ld2, "_back");
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld=menu"});
    EXPECT_FALSE(p.indicatorShown());
}

TEST_F(HostTest, TheListsExitButtonEndsTheProgramInEitherWindowState) {
    toMenu();
    p.clickHost("_normal");
    EXPECT_EQ(p.player.stage().windowState(), rt::WindowState::Normal);
    EXPECT_FALSE(p.player.stage().exitRequested());
    // This is the _exit inside the list's own module, not the host's button of the same name.
    p.click(*p.host->ld1, "_exit");
    EXPECT_TRUE(p.player.stage().exitRequested());
}

TEST(HostlessModule, AClickOutsideAHostsSlotDoesNothing) {
    // The families give the cover its script here too, so its button does react to the click but
    // finds no host around it to ask.
    testing_player::Player player{fixtures(), course::allFamilies()};
    rt::Clip& cover = player.startRoot("face");  // straight on the stage, no slot around it
    EXPECT_NO_THROW(player.clickOn(cover.child("_menu")));
    EXPECT_TRUE(player.source().requested().empty());
}

}  // namespace
}  // namespace host_test
