// The host: start-up, the slot and path of each operation, the races of a
// request made while a load is under way, the indicator, window and exit.
#include <functional>
#include <tuple>

#include "tests/host/host_player.h"

namespace host_test {
namespace {

using Strings = std::vector<std::string>;

// Builds its own HostPlayer rather than using HostTest, because that fixture settles the cover in
// SetUp and the states between request and completion would be gone before the test body ran.
TEST(HostStartUp, FullScreenSlotsBeneathTheIndicatorAndTheCoverInLd) {
    HostPlayer p{fixtures()};
    EXPECT_EQ(p.player.stage().windowState(), rt::WindowState::FullScreen);
    // From the bottom: what the layout puts below, ld2, ld1, ld, loaderMc, the window buttons.
    Strings order;
    for (const auto& c : p.hostRoot->children()) order.push_back(c->name());
    EXPECT_EQ(order, (Strings{"backdrop", "ld2", "ld1", "ld", "loaderMc", "_normal", "_full", "_exit"}));
    // No slot may be shifted or scaled, since its module is drawn in the slot's own coordinates
    // and would be moved or resized with it.
    for (const rt::LoaderSlot* s : {p.host->ld.get(), p.host->ld1.get(), p.host->ld2.get()}) {
        EXPECT_EQ(s->x(), 0);
        EXPECT_EQ(s->y(), 0);
        EXPECT_EQ(s->scaleX(), 1);
    }
    EXPECT_EQ(p.host->url.path, "face");
    EXPECT_EQ(p.host->menu_url.path, "menu");
    EXPECT_EQ(p.host->ldIndex, 0);

    // The indicator is up from the request on, before any module is there. placeLoads and
    // completeLoads split the load into its two stages, so that the moment between them can be
    // checked: the cover already lies in ld, but the indicator goes only on completion.
    EXPECT_TRUE(p.indicatorShown());
    EXPECT_EQ(p.requested(), Strings{"face"});
    p.player.placeLoads();
    EXPECT_EQ(p.onScreen(), Strings{"ld=face"});
    EXPECT_TRUE(p.indicatorShown());  // placed, not yet complete
    p.player.completeLoads();
    EXPECT_FALSE(p.indicatorShown());
    EXPECT_TRUE(p.player.debugLines().empty());
}

// Each operation, asked for while the lesson list lies in ld1: the slot it
// takes and the path it loads.
TEST_F(HostTest, EachOperationTakesItsSlotAndLoadsItsPath) {
    // The lambdas take the host by reference and what they set stays set for the cases after them,
    // so a case sets for itself the fields its path is built from.
    struct Case {
        const char* what;
        std::function<void(course::ModuleHost&)> call;
        const char* slot;
        const char* path;
    };
    // neirongIndex picks a module by position (1 kuai, 2 si, 3 jy1, 4 shu, 5 pin), while
    // shuxieIndex and youxiID are appended as digits: 2 gives shu2, 4 gives jy4. shuxie_first
    // takes shu without a digit. The paths are compared exactly, with the spelling "lession".
    const std::vector<Case> cases{
        {"menuLoader", [](auto& h) { h.menuLoader(); }, "ld2", "menu"},
        {"caidanLoader",
         [](auto& h) {
             h.lessionNum = 1;
             h.caidanLoader();
         },
         "ld2", "Menu/lession1/caidan"},
        {"caidanLoader 12",
         [](auto& h) {
             h.lessionNum = 12;
             h.caidanLoader();
         },
         "ld2", "Menu/lession12/caidan"},
        {"neirong 1",
         [](auto& h) {
             h.lessionNum = 5;
             h.neirongIndex = 1;
             h.neirongLoader();
         },
         "ld2", "Menu/lession5/kuai"},
        {"neirong 2",
         [](auto& h) {
             h.lessionNum = 5;
             h.neirongIndex = 2;
             h.neirongLoader();
         },
         "ld2", "Menu/lession5/si"},
        {"neirong 3",
         [](auto& h) {
             h.lessionNum = 5;
             h.neirongIndex = 3;
             h.neirongLoader();
         },
         "ld2", "Menu/lession5/jy1"},
        {"neirong 4",
         [](auto& h) {
             h.lessionNum = 5;
             h.neirongIndex = 4;
             h.neirongLoader();
         },
         "ld2", "Menu/lession5/shu"},
        {"neirong 5",
         [](auto& h) {
             h.lessionNum = 5;
             h.neirongIndex = 5;
             h.neirongLoader();
         },
         "ld2", "Menu/lession5/pin"},
        {"shuxieLoader",
         [](auto& h) {
             h.lessionNum = 39;
             h.shuxieIndex = 2;
             h.shuxieLoader();
         },
         "ld2", "Menu/lession39/shu2"},
        {"shuxie_first",
         [](auto& h) {
             h.lessionNum = 10;
             h.shuxie_first();
         },
         "ld2", "Menu/lession10/shu"},
        {"qinziLoader",
         [](auto& h) {
             h.lessionNum = 30;
             h.youxiID = 4;
             h.qinziLoader();
         },
         "ld2", "Menu/lession30/jy4"},
        {"ldF", [](auto& h) { h.ldF(); }, "ld", "menu"},
    };
    toMenu();
    // Held only now, because toMenu has to settle its own load. As nothing is placed from here on,
    // ld1 stays the one occupied slot, and case after case gets ld2 instead of alternating.
    p.player.holdLoads(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = p.requested().size();
        // Kept for the ldF case, which has to leave the index as the case before it left it.
        const int ldIndex = host().ldIndex;
        c.call(host());
        // Stops the test if no request or more than one was made, as lastRequested would otherwise
        // be compared with the path of an earlier case.
        ASSERT_EQ(p.requested().size(), before + 1);
        EXPECT_EQ(p.lastRequested(), c.path);
        // Finds the slot by its instance name among the host's children. An unknown name and a
        // child that is no slot both end as null and stop at the assertion below.
        auto* slot = dynamic_cast<rt::LoaderSlot*>(p.hostRoot->findChild(c.slot));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->loadingPath(), c.path);
        EXPECT_EQ(slot->state(), rt::LoaderSlot::State::Loading);
        EXPECT_TRUE(p.indicatorShown());
        if (std::string(c.slot) == "ld2") {
            EXPECT_EQ(host().ldIndex, 2);
            EXPECT_EQ(host().url2.path, c.path);
        } else {
            EXPECT_EQ(host().ldIndex, ldIndex);  // ldF runs no search
        }
        // Nothing reports within the call, and the list stays on screen meanwhile.
        EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
    }
    // Only the game switch writes a debug line.
    ASSERT_EQ(p.player.debugLines().size(), 1u);
    // Searches for the path inside the line, so the wording around it is free to change.
    EXPECT_NE(p.player.debugLines()[0].find("Menu/lession30/jy4"), std::string::npos);
}

// 0 and 6 lie just outside the valid range of 1 to 5, and -1 stands for the negatives. The
// indicator is checked as well as the requests: it is taken down by a completion, so one shown
// without a load would stay up.
TEST_F(HostTest, UnknownActivityIndexLoadsNothing) {
    toMenu();
    const size_t before = p.requested().size();
    for (int index : {0, 6, -1}) {
        host().neirongIndex = index;
        host().neirongLoader();
    }
    EXPECT_EQ(p.requested().size(), before);
    EXPECT_FALSE(p.indicatorShown());
}

// Follows the alternation over several rounds. The list starts in ld1, so kuai goes to ld2 and its
// completion empties ld1, which jy1 then takes, and so on.
TEST_F(HostTest, LoadsAlternateAndEachCompletionLeavesOneModule) {
    toMenu();
    EXPECT_EQ(host().ldIndex, 1);
    host().lessionNum = 1;
    // Four steps use each slot twice, and kuai appears once in ld2 and once in ld1, so the slot
    // follows from what is occupied and not from the module.
    const std::vector<std::tuple<int, const char*, const char*>> steps{
        {1, "ld2", "kuai"}, {3, "ld1", "jy1"}, {5, "ld2", "pin"}, {1, "ld1", "kuai"}};
    for (const auto& [index, slot, module] : steps) {
        host().neirongIndex = index;
        host().neirongLoader();
        // Settles in every round, because only the completion frees the old slot for the next
        // search.
        p.player.settle();
        EXPECT_EQ(p.onScreen(), Strings{std::string(slot) + "=Menu/lession1/" + module});
        EXPECT_FALSE(p.indicatorShown());
    }
    // The list through ldF lies in ld and empties both alternating slots.
    host().ldF();
    // The last step left kuai in ld1, so ldF has a module to clear away here.
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld=menu"});
    // From there the next load takes ld1 again.
    host().caidanLoader();
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld1=Menu/lession1/caidan"});
}

// Until its module is placed, a loading slot still counts as free, so a second request finds ld1
// again and starts over in it.
TEST_F(HostTest, ARequestBeforeTheLoadPlacedItsModuleTakesTheSameSlotAndAbandonsIt) {
    p.player.holdLoads(true);
    p.click(*p.host->ld, "_menu");
    p.click(*p.host->ld, "_menu");  // the cover is still on screen beneath the indicator
    // The cover from start-up, then one request for each click: the second click is neither
    // swallowed nor merged with the first.
    EXPECT_EQ(p.requested(), (Strings{"face", "menu", "menu"}));
    EXPECT_EQ(host().ldIndex, 1);
    EXPECT_TRUE(p.host->ld2->free());
    EXPECT_EQ(p.host->ld2->state(), rt::LoaderSlot::State::Empty);
    // Two requests were made for the list but one copy arrives, as the first load was abandoned.
    // The cover stays beneath it until the completion.
    p.player.placeLoads();
    EXPECT_EQ(p.onScreen(), (Strings{"ld=face", "ld1=menu"}));
    p.player.completeLoads();
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
    EXPECT_FALSE(p.indicatorShown());
    // Settles once more to show that nothing is left of the abandoned load that could still arrive
    // and disturb the screen.
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
}

TEST_F(HostTest, ARequestWhileBothAlternatingSlotsHoldModulesReplacesTheNewestOne) {
    toMenu();
    p.player.holdLoads(true);
    host().lessionNum = 1;
    host().caidanLoader();
    p.player.placeLoads();  // ld2 holds the activity menu, its completion not yet delivered
    EXPECT_EQ(p.onScreen(), (Strings{"ld1=menu", "ld2=Menu/lession1/caidan"}));
    host().neirongIndex = 5;
    host().neirongLoader();
    // With ld1 and ld2 both occupied the search finds no free slot, and the index stays at 2, the
    // slot filled last. Starting the new load drops the activity menu from ld2 at once, while ld1
    // keeps its list.
    EXPECT_EQ(host().ldIndex, 2);
    EXPECT_EQ(p.host->ld2->loadingPath(), "Menu/lession1/pin");
    // The old screen stays up until the replacement completes.
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
    // settle carries the load through although loads are held.
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession1/pin"});
    EXPECT_FALSE(p.indicatorShown());
}

// ldF goes to ld outside the alternation, so it does not replace the load in ld2 and both run to
// their end. Each completion clears the other slots, and together they must leave neither an empty
// screen nor two modules.
TEST_F(HostTest, TwoLoadsUnderWayInDifferentSlotsEndWithOneModuleOnScreen) {
    toMenu();
    p.player.holdLoads(true);
    host().lessionNum = 1;
    host().caidanLoader();  // into ld2
    host().ldF();           // into ld
    p.player.placeLoads();
    EXPECT_EQ(p.onScreen(), (Strings{"ld=menu", "ld1=menu", "ld2=Menu/lession1/caidan"}));
    p.player.completeLoads();
    // Fixes just the number of modules left, not which of the two loads wins.
    EXPECT_EQ(p.onScreen().size(), 1u);
    EXPECT_FALSE(p.indicatorShown());
}

TEST_F(HostTest, AGameSwitchToTheGameOnScreenLoadsAFreshCopyBesideIt) {
    host().lessionNum = 5;
    host().youxiID = 2;
    host().qinziLoader();
    p.player.settle();
    ASSERT_EQ(p.onScreen(), Strings{"ld1=Menu/lession5/jy2"});
    // Both copies have the same path, so the pointer is what tells the old one from the new. It is
    // compared but never followed, as the clip does not outlast the completion on screen.
    rt::Clip* old = p.host->ld1->content();
    p.player.holdLoads(true);
    host().qinziLoader();
    EXPECT_EQ(host().ldIndex, 2);
    p.player.placeLoads();
    EXPECT_EQ(p.host->ld1->content(), old);
    p.player.completeLoads();
    EXPECT_EQ(p.onScreen(), Strings{"ld2=Menu/lession5/jy2"});
    // One debug line for each call of qinziLoader, also when the game is the same.
    EXPECT_EQ(p.player.debugLines().size(), 2u);
}

TEST_F(HostTest, WindowButtonsSwitchStateAndExitEndsTheProgram) {
    rt::Stage& stage = p.player.stage();
    // The stage starts in full screen, so the first click and the repeated _normal ask for the
    // state already in force. The buttons set a state and do not toggle it.
    const std::vector<std::pair<const char*, rt::WindowState>> clicks{
        {"_full", rt::WindowState::FullScreen},  // already full screen: nothing changes
        {"_normal", rt::WindowState::Normal},
        {"_normal", rt::WindowState::Normal},
        {"_full", rt::WindowState::FullScreen},
    };
    for (const auto& [button, state] : clicks) {
        p.clickHost(button);
        EXPECT_EQ(stage.windowState(), state) << button;
    }
    // Checked before the click on _exit, so that none of the window clicks can have caused the
    // request.
    EXPECT_FALSE(stage.exitRequested());
    p.clickHost("_exit");
    EXPECT_TRUE(stage.exitRequested());
}

TEST_F(HostTest, WindowButtonsStayAboveEveryModule) {
    toMenu();
    host().lessionNum = 1;
    host().neirongIndex = 1;
    host().neirongLoader();  // kuai covers most of the stage
    p.player.settle();
    // The check rests on pointOn throwing when no point of the button can be reached, as would
    // happen if a module were placed above it.
    for (const char* button : {"_normal", "_full", "_exit"})
        EXPECT_NO_THROW(p.player.pointOn(p.hostRoot->child(button))) << button;
}

}  // namespace
}  // namespace host_test
