// Arming by caidanLoader and the load-error fallback to the lesson's jy1:
// one fallback only, and no answer to failures in slots never armed.
#include "tests/host/host_player.h"

namespace host_test {
namespace {

using Strings = std::vector<std::string>;

bool armed(rt::LoaderSlot& slot) {
    return slot.listeners().has(rt::EventType::LoadError);
}

TEST_F(HostTest, AGameChainLessonOpensAtItsFirstGameWhileTheListStaysUp) {
    toMenu();
    EXPECT_FALSE(armed(*p.host->ld1));
    p.player.holdLoads(true);
    p.click(*p.host->ld1, "a5");
    EXPECT_EQ(host().lessionNum, 5);
    EXPECT_TRUE(armed(*p.host->ld2));
    EXPECT_FALSE(armed(*p.host->ld1));
    EXPECT_FALSE(armed(*p.host->ld));
    p.player.placeLoads();     // no caidan in the folder
    p.player.completeLoads();  // the error notice runs the fallback
    EXPECT_EQ(p.lastRequested(), "Menu/lession5/jy1");
    EXPECT_EQ(p.host->ld2->loadingPath(), "Menu/lession5/jy1");
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
    EXPECT_TRUE(p.indicatorShown());
    p.player.placeLoads();
    EXPECT_EQ(p.onScreen(), (Strings{"ld1=menu", "ld2=Menu/lession5/jy1"}));
    p.player.completeLoads();
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession5/jy1"});
    EXPECT_FALSE(p.indicatorShown());
}

TEST_F(HostTest, ALessonWithNeitherCaidanNorJy1GetsOneFallbackOnly) {
    toMenu();
    p.click(*p.host->ld1, "a9");
    p.player.settle();
    p.player.step(10);
    EXPECT_EQ(p.requested(), (Strings{"face", "menu", "Menu/lession9/caidan", "Menu/lession9/jy1"}));
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
    EXPECT_TRUE(p.indicatorShown());
    // The slot stays armed: the next failure that is not the fallback's own is answered again.
    host().neirongIndex = 2;
    host().neirongLoader();
    p.player.settle();
    EXPECT_EQ(p.requested().size(), 6u);
    EXPECT_EQ(p.lastRequested(), "Menu/lession9/jy1");
}

TEST_F(HostTest, AFailedSwitchOpensJy1InAnArmedSlotAndNothingInAnUnarmedOne) {
    toMenu();
    p.click(*p.host->ld1, "a12");  // two digits, no leading zero
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld2=Menu/lession12/jy1"});
    // ld1 was taken by menuLoader only: a switch to a missing game stays unanswered.
    host().youxiID = 4;
    host().qinziLoader();
    p.player.settle();
    EXPECT_EQ(p.lastRequested(), "Menu/lession12/jy4");
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession12/jy1"});
    EXPECT_TRUE(p.indicatorShown());
    EXPECT_FALSE(armed(*p.host->ld1));

    // In lesson 5: jy2 goes into ld1, so the next switch takes ld2, which is armed.
    host().lessionNum = 5;
    host().youxiID = 2;
    host().qinziLoader();
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld1=Menu/lession5/jy2"});
    EXPECT_FALSE(p.indicatorShown());  // the next completion hides it
    host().youxiID = 4;
    host().qinziLoader();
    p.player.settle();
    EXPECT_EQ(p.requested().back(), "Menu/lession5/jy1");
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession5/jy1"});
    EXPECT_FALSE(p.indicatorShown());
}

TEST_F(HostTest, AMissingActivityOpensJy1OnlyWhereItsSlotIsArmed) {
    toMenu();
    p.click(*p.host->ld1, "a1");
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld2=Menu/lession1/caidan"});
    // ld1 is not armed: no writing page in lesson 1, the activity menu stays beneath the indicator.
    p.click(*p.host->ld2, "a4");
    p.player.settle();
    EXPECT_EQ(p.lastRequested(), "Menu/lession1/shu");
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession1/caidan"});
    EXPECT_TRUE(p.indicatorShown());

    // Back to the list (into ld), then the activity menu into ld1, which becomes armed.
    p.click(*p.host->ld2, "_back");
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld=menu"});
    p.click(*p.host->ld, "a1");
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld1=Menu/lession1/caidan"});
    EXPECT_TRUE(armed(*p.host->ld1));
    // Now the missing page goes into ld2, armed too, and the lesson's jy1 opens.
    p.click(*p.host->ld1, "a2");
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession1/jy1"});
}

TEST_F(HostTest, FailuresInLdAreNotAnswered) {
    toMenu();
    p.host->menu_url.path = "no-such-module";
    p.host->ldF();
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
    EXPECT_TRUE(p.indicatorShown());
    EXPECT_EQ(p.lastRequested(), "no-such-module");
}

}  // namespace
}  // namespace host_test
