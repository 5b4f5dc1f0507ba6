// The real cover, lesson list and activity menus in content/: every control
// the child needs is there, big enough, on top where it is clicked, and leads
// where it should.
#include <filesystem>

#include "tests/host/host_player.h"

namespace host_test {
namespace {

using Strings = std::vector<std::string>;

// Finds the slot that holds a page, since the same page may sit in a different slot on another
// visit. Gives null if none of the three holds it, so callers must check before they use it.
rt::LoaderSlot* holding(HostPlayer& p, const std::string& path) {
    for (rt::LoaderSlot* s : {p.host->ld.get(), p.host->ld1.get(), p.host->ld2.get()})
        if (HostPlayer::held(*s) == path) return s;
    return nullptr;
}

// Measures the object in stage coordinates, so any scaling by its parents counts. Finding a point
// to click fails if other objects cover it.
void expectClickable(testing_player::Player& player, rt::DisplayObject& obj, double minSize) {
    const rt::Rect box = obj.boundsIn(nullptr);
    EXPECT_GE(box.width(), minSize) << obj.name();
    EXPECT_GE(box.height(), minSize) << obj.name();
    EXPECT_NO_THROW(player.pointOn(obj)) << obj.name() << " is covered";
}

class RealContent : public ::testing::Test {
protected:
    // Lets the first load finish, so that a test starts with the cover on screen.
    void SetUp() override { p.player.settle(); }
    HostPlayer p{realContent()};
    course::ModuleHost& host() { return *p.host; }
};

TEST_F(RealContent, TheCoverLeadsToTheListAndTheWindowButtonsStayOnTop) {
    ASSERT_EQ(p.onScreen(), Strings{"ld=face"});
    EXPECT_FALSE(p.indicatorShown());
    rt::DisplayObject& start = p.in(*p.host->ld, "_menu");
    EXPECT_EQ(start.kind(), rt::ObjectKind::Clip);
    expectClickable(p.player, start, 64);
    p.player.moveTo(p.player.pointOn(start).x, p.player.pointOn(start).y);
    EXPECT_EQ(p.player.stage().pointer().cursor(), rt::CursorShape::Arrow);
    // A higher child index lies further up. The window buttons must be above the indicator, or it
    // could take their clicks while a load is under way.
    const int indicator = p.hostRoot->childIndex(p.hostRoot->child("loaderMc"));
    for (const char* button : {"_normal", "_full", "_exit"}) {
        EXPECT_GT(p.hostRoot->childIndex(p.hostRoot->child(button)), indicator) << button;
        expectClickable(p.player, p.hostRoot->child(button), 40);
    }
    p.player.clickOn(start);
    p.player.settle();
    EXPECT_EQ(p.onScreen(), Strings{"ld1=menu"});
}

TEST_F(RealContent, EveryLessonOpensItsActivityMenuOrItsFirstGameAndComesBack) {
    p.click(*p.host->ld, "_menu");
    p.player.settle();
    for (int n = 1; n <= 39; ++n) {
        SCOPED_TRACE("lesson " + std::to_string(n));
        // The cover opens the list in ld1, but coming back puts it in ld, so its slot is looked up
        // anew for each lesson.
        rt::LoaderSlot* list = holding(p, "menu");
        ASSERT_NE(list, nullptr);
        rt::DisplayObject& button = p.in(*list, "a" + std::to_string(n));
        expectClickable(p.player, button, 64);
        p.player.clickOn(button);
        p.player.settle();
        const std::string folder = "Menu/lession" + std::to_string(n);
        const bool menuLesson = std::filesystem::exists(realContent() + "/" + folder + "/caidan.json");
        const bool gameChain =
            n == 5 || n == 9 || n == 12 || n == 17 || n == 22 || n == 26 || n == 30 || n == 34 || n == 39;
        // The file decides one side and the written list the other, so a lesson must be exactly
        // one of the two kinds. A caidan.json added to lesson 5, or one lost from lesson 6, fails
        // here.
        EXPECT_NE(menuLesson, gameChain);
        if (gameChain) {
            // A chain lesson has no caidan, so the request for it fails and the host asks for jy1
            // instead. That makes jy1 the last path requested.
            EXPECT_EQ(p.lastRequested(), folder + "/jy1");
            // Brings the list back directly, without the game's own back button, because the next
            // round needs the list on screen.
            host().ldF();
            p.player.settle();
            continue;
        }
        rt::LoaderSlot* menu = holding(p, folder + "/caidan");
        ASSERT_NE(menu, nullptr) << p.host->ld1->lastError() << p.host->ld2->lastError();
        // The list must be gone once the activity menu is up, or it would lie on screen together
        // with it.
        EXPECT_EQ(p.onScreen().size(), 1u);
        for (const char* name : {"_back", "a1", "a2", "a3", "a4", "a5"}) {
            rt::DisplayObject& clip = p.in(*menu, name);
            EXPECT_EQ(clip.kind(), rt::ObjectKind::Clip) << name;
            expectClickable(p.player, clip, 64);
        }
        p.click(*menu, "_back");
        p.player.settle();
        EXPECT_EQ(p.onScreen(), Strings{"ld=menu"});
    }
}

}  // namespace
}  // namespace host_test
