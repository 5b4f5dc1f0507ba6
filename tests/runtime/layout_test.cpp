// What a layout does without any code: buttons that speak, speech, lines that draw themselves.
#include <gtest/gtest.h>

#include "runtime/core/button.h"
#include "runtime/testing/player.h"

namespace {

using Names = std::vector<std::string>;

class LayoutTest : public ::testing::Test {
protected:
    // Lists only what still sounds, while soundsStarted() also keeps the plays that have ended.
    Names playing() {
        Names names;
        for (const auto& channel : player.mixer().playingChannels()) names.push_back(channel->sound().name);
        return names;
    }
    // Members are initialised in the order of their declaration: `root` needs the player and
    // `item` needs `root`, so these three lines must keep their order.
    testing_player::Player player{PINYIN_RUNTIME_FIXTURES};
    rt::Clip& root = player.startRoot("talking");
    rt::Clip& item = root.child<rt::Clip>("item");
};

TEST_F(LayoutTest, AHandlessButtonSpeaksOnceAndItsClipStillGetsTheClick) {
    Names heard;
    // `what = name` gives each handler a copy of its own: the handlers outlive the loop, and C++17
    // does not let a lambda capture a structured binding directly.
    for (auto [type, name] : {std::pair{rt::EventType::Press, "press"}, std::pair{rt::EventType::Release, "release"},
                              std::pair{rt::EventType::Click, "click"}})
        item.listeners().add(type, [&heard, what = name](rt::Event&) { heard.push_back(what); });
    player.moveTo(170, 170);  // off the shrunken down state
    EXPECT_EQ(player.stage().pointer().cursor(), rt::CursorShape::Arrow);
    player.press();
    player.moveTo(5, 500);  // away and back, still held
    player.moveTo(171, 171);
    player.step(2);
    player.release();
    EXPECT_EQ(heard, (Names{"press", "release", "click"}));
    // One "tick" and one "word" in all: going away and coming back with the button held starts
    // neither again.
    EXPECT_EQ(player.soundsStarted(), (Names{"tick", "word"}));

    item.setButtonMode(true);
    player.moveTo(170, 170);
    EXPECT_EQ(player.stage().pointer().cursor(), rt::CursorShape::Hand);
}

TEST_F(LayoutTest, AClipInAStateRunsFromItsStartEachTimeTheStateIsEntered) {
    auto& button = item.child<rt::Button>("voice");
    // Looks the clip up anew at each call, through whatever state the button shows at that moment.
    const auto frame = [&] { return static_cast<rt::Clip&>(*button.shown()).child<rt::Clip>("wiggle").currentFrame(); };
    for (int visit = 0; visit < 2; ++visit) {
        player.moveTo(120, 120);
        EXPECT_EQ(frame(), 1);
        // Three steps lead from frame 1 to frame 4, so after six the clip has come to rest there.
        // The second visit must start from 1 again, not from 4.
        player.step(6);
        EXPECT_EQ(frame(), 4);
        player.moveTo(5, 500);
    }
    EXPECT_EQ(player.soundsStarted(), (Names{"tick", "tick"}));
}

TEST_F(LayoutTest, SpeechEndsOnlySpeechAndAButtonsSoundsGoWithItsModule) {
    root.gotoAndStop(2);
    player.clickAt(120, 120);  // the library's "word" is speech, the module's own is not
    EXPECT_EQ(playing(), (Names{"tune", "tick", "word"}));
    // Unloading takes all three sounds with it, those the button started as well as "tune".
    player.stage().unload(std::static_pointer_cast<rt::Clip>(root.shared_from_this()));
    EXPECT_EQ(playing(), Names{});
}

TEST_F(LayoutTest, ARestartedClipEndsItsOwnCopyOfASoundAndNoOther) {
    // "first" comes round twice: its second start ends its own earlier "tune" and leaves that of
    // "second" alone. Three were started, two still play.
    for (const char* name : {"first", "second", "first"}) {
        root.child<rt::Clip>(name).gotoAndStop(1);
        root.child<rt::Clip>(name).gotoAndStop(2);
    }
    EXPECT_EQ(player.soundsStarted().size(), 3u);
    EXPECT_EQ(playing(), (Names{"tune", "tune"}));
}

TEST_F(LayoutTest, DrawnRunsAlongTheStrokesInOrderAtAnEvenPace) {
    // 400 units of stroke: 50 a frame. The curve is straight, but its parameter is far from even.
    const struct {
        const char* what;
        rt::Point at;
        // Frame f shows the first 50 * (f - 1) units. On the curve, which begins after 100 units,
        // (48, 100) lies at 148 and is there by frame 4 (150 units), while (56, 100) lies at 156
        // and waits for frame 5.
        int firstFrame;
    } cases[] = {
        {"start of the first stroke", {0, 0}, 2},
        {"second half of the first stroke", {56, 0}, 3},
        {"dot between the strokes", {50, 50}, 4},
        {"before the middle of the curve", {48, 100}, 4},
        {"past the middle of the curve", {56, 100}, 5},
        {"closing line", {0, 125}, 9},
        {"fill", {70, 125}, 9},
    };
    // The last jump goes back from 9 to 2, so what was drawn must also disappear again.
    for (int frame : {1, 2, 3, 4, 5, 8, 9, 2}) {
        root.gotoAndStop(frame);
        for (const auto& c : cases)
            EXPECT_EQ(root.child("pen").hitContent(c.at), frame >= c.firstFrame) << c.what << ", frame " << frame;
    }
}

TEST_F(LayoutTest, AnItemTweensIntoItsMirrorImage) {
    // One point inside and two outside: an outline that merely grew too large would still fail.
    root.gotoAndStop(7);
    EXPECT_TRUE(root.child("flip").hitTestPoint({865, 195}));
    EXPECT_FALSE(root.child("flip").hitTestPoint({855, 40}));
    EXPECT_FALSE(root.child("flip").hitTestPoint({905, 40}));
}

}  // namespace
