// Timelines: identity of placed instances, scenes and labels, go-to inside
// scripts, replays that wire again, and the missing-instance rule.
#include <gtest/gtest.h>

#include "runtime/core/shape.h"
#include "tests/runtime/probe.h"

namespace {

// Wires through `firstF`, so a repeated call names the same object, event and method again; the
// replay test relies on that counting once. `clicks` is kept by reference and must outlive the
// script.
void countClicks(probe::ProbeScript& script, const char* instance, int& clicks) {
    script.first = [&clicks] { ++clicks; };
    script.on(script.get(instance), rt::EventType::Click, &probe::ProbeScript::firstF);
}

class TimelineTest : public probe::ProbeTest {
protected:
    rt::Clip& load(const std::string& path) { return player.startRoot(path); }
};

TEST_F(TimelineTest, InstanceStaysOneObjectAcrossSceneBoundaryAndJumpWithinItsLife) {
    rt::Clip& root = load("timeline");
    rt::DisplayObject* keep = root.findChild("keep");
    ASSERT_NE(keep, nullptr);
    int clicks = 0;
    keep->listeners().add(rt::EventType::Click, [&](rt::Event&) { ++clicks; });

    player.step(6);  // frames 2..7: across the boundary of scene "one" into "two"
    EXPECT_EQ(root.currentFrame(), 7);
    EXPECT_EQ(root.currentScene(), "two");
    EXPECT_EQ(root.findChild("keep"), keep);
    // The frame counts within the named scene. The jump back stays inside the life of `keep`, so
    // the listener added at the start is still there for the click.
    root.gotoAndStop(1, "one");
    EXPECT_EQ(root.findChild("keep"), keep);
    player.clickOn(*keep);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TimelineTest, InstancePlacedAnewAfterAnAbsenceIsANewObject) {
    rt::Clip& root = load("timeline");
    // Holding the old object keeps its address taken; otherwise a new one could be built in the
    // same place and pass for the old.
    auto first = root.child("gone").shared_from_this();
    first->listeners().add(rt::EventType::Click, [](rt::Event&) {});
    root.gotoAndStop(4);
    EXPECT_EQ(root.findChild("gone"), nullptr);
    root.gotoAndStop("mid");
    auto again = root.child("gone").shared_from_this();
    EXPECT_NE(again, first);
    EXPECT_FALSE(again->listeners().has(rt::EventType::Click));
    // A jump straight from one life to the other also makes a new object.
    root.gotoAndStop(2);
    auto before = root.child("gone").shared_from_this();
    // `gone` exists at frames 2 and 8 but not at 4 in between. Its presence at both ends of the
    // jump must not make the two lives one.
    root.gotoAndStop(8);
    EXPECT_NE(root.child("gone").shared_from_this(), before);
}

TEST_F(TimelineTest, EachKeyframeStacksItsInstancesInItsOwnOrderBelowWhatCodeRaised) {
    rt::Clip& root = load("reordered");
    // Joins the names in child order, which is the stacking order from the bottom up.
    const auto orderAt = [&root](int frame) {
        root.gotoAndStop(frame);
        std::string names;
        for (const auto& child : root.children()) names += child->name();
        return names;
    };
    EXPECT_EQ(orderAt(2), "cbad");
    EXPECT_EQ(orderAt(1), "abc");
    root.raiseToTop(root.child("b"));
    // The raised `b` leaves the keyframe's order and goes on top: "cbad" without it is "cad",
    // which gives "cadb"; "abc" likewise gives "acb".
    EXPECT_EQ(orderAt(2), "cadb");
    EXPECT_EQ(orderAt(1), "acb");
}

TEST_F(TimelineTest, ScenesLabelsAndUnknownTargets) {
    rt::Clip& root = load("timeline");
    // Scene "two" begins at frame 6, so its frame 2 is frame 6 + 2 - 1 = 7 of the whole timeline.
    root.gotoAndStop(2, "two");
    EXPECT_EQ(root.currentFrame(), 7);
    EXPECT_EQ(root.currentScene(), "two");
    root.gotoAndStop("end");
    EXPECT_EQ(root.currentFrame(), 10);
    // An unknown label, an unknown scene and a frame past the end leave the clip at frame 10 and
    // do not set it playing.
    root.gotoAndStop("no-such-label");
    root.gotoAndStop(1, "no-such-scene");
    root.gotoAndStop(99);
    EXPECT_EQ(root.currentFrame(), 10);
    EXPECT_FALSE(root.isPlaying());
}

TEST_F(TimelineTest, PlaysToItsStopActionAndTweensUntilCodeMovesTheObject) {
    rt::Clip& root = load("timeline");
    player.step(2);
    EXPECT_DOUBLE_EQ(root.child("mover").x(), 200);  // frame 3 of a linear tween 0 -> 400 over frames 1..5
    // More steps than there are frames left: the clip must halt at 10 and not wrap.
    player.step(20);
    EXPECT_EQ(root.currentFrame(), 10);
    EXPECT_FALSE(root.isPlaying());
    root.gotoAndStop(2);
    // Once code has set the position, the tween lets go of the object: frame 3 would put it at
    // 200, but it stays at 50.
    root.child("mover").setX(50);
    root.gotoAndStop(3);
    EXPECT_DOUBLE_EQ(root.child("mover").x(), 50);
}

TEST_F(TimelineTest, WrapsPastTheLastFrameAndOneFrameTimelinesNeverReenter) {
    int frameOneRuns = 0;
    onAttach = [&](probe::ProbeScript& s) { s.root().addFrameScript(1, [&] { ++frameOneRuns; }); };
    rt::Clip& wraps = load("timeline");
    // The timeline stops at its last frame, so this script sets it playing again. Nine steps lead
    // to frame 10 and the tenth wraps to 1, which with the start makes two runs of frame 1.
    wraps.addFrameScript(10, [&] { wraps.play(); });
    player.step(10);
    EXPECT_EQ(wraps.currentFrame(), 1);
    EXPECT_EQ(frameOneRuns, 2);

    frameOneRuns = 0;
    rt::Clip& still = load("oneframe");
    player.step(5);
    EXPECT_EQ(still.currentFrame(), 1);
    EXPECT_EQ(frameOneRuns, 1);
}

TEST_F(TimelineTest, GotoInsideAScriptTakesEffectWhenTheScriptReturns) {
    std::vector<std::string> seen;
    onAttach = [&](probe::ProbeScript& s) {
        rt::Clip& root = s.root();
        root.addFrameScript(3, [&] {
            // The jump is only noted here. The line after it still sees frame 3 with `gone` in
            // place, and the script of frame 8 runs once this one has returned.
            root.gotoAndStop(8);
            seen.push_back("3:" + std::to_string(root.currentFrame()) + (root.findChild("gone") ? ":gone" : ""));
        });
        root.addFrameScript(8, [&] { seen.push_back("8:" + std::to_string(root.currentFrame())); });
    };
    rt::Clip& root = load("timeline");
    player.step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"3:3:gone", "8:8"}));
    EXPECT_EQ(root.currentFrame(), 8);
    EXPECT_FALSE(root.isPlaying());
}

TEST_F(TimelineTest, ReplayToFrameOneWiresAgainWithoutASecondHandler) {
    int clicks = 0;
    onAttach = [&](probe::ProbeScript& s) {
        // Runs at the start and after each of the three jumps back, four times in all, yet one
        // click must count once.
        s.root().addFrameScript(1, [&s, &clicks] { countClicks(s, "keep", clicks); });
    };
    rt::Clip& root = load("timeline");
    for (int i = 0; i < 3; ++i) {
        player.step(3);
        root.gotoAndPlay(1);
    }
    player.clickOn(root.child("keep"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TimelineTest, AStepNamingAMissingInstanceEndsItsScriptSilently) {
    int clicks = 0;
    bool ranPastMissing = false;
    onAttach = [&](probe::ProbeScript& s) {
        s.root().addFrameScript(1, [&] {
            countClicks(s, "keep", clicks);
            // With no such instance, the script is left at this point: the wiring done above
            // stays, the line below is not reached, and no error comes out of the load.
            s.get("no-such-instance").setVisible(false);
            ranPastMissing = true;
        });
    };
    rt::Clip& root = load("timeline");
    EXPECT_FALSE(ranPastMissing);
    EXPECT_NE(root.stage(), nullptr);
    player.step(1);
    EXPECT_EQ(root.currentFrame(), 2);  // the module stays loaded and plays on
    player.clickOn(root.child("keep"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TimelineTest, ShapeTweensBlendTheDrawing) {
    rt::Clip& root = load("tween");
    player.step(5);  // frame 6: half way from 10 to 110 wide, red to blue
    auto& bar = static_cast<rt::ShapeObject&>(root.childAt(0));
    // Five of the ten steps from 10 to 110 give 10 + 100 * 5 / 10 = 60. Red and blue meet at 127.5
    // each, which is rounded up to 0x80.
    EXPECT_DOUBLE_EQ(bar.geometry().bounds.width(), 60);
    EXPECT_EQ(bar.geometry().paths[0].fill.color.rgb, 0x800080u);
    EXPECT_EQ(bar.symbolName(), "Small");
    player.step(5);
    // Fetched again and not taken from `bar`, since the object at index 0 need not be the same
    // after the last steps.
    EXPECT_DOUBLE_EQ(static_cast<rt::ShapeObject&>(root.childAt(0)).geometry().bounds.width(), 110);
}

TEST_F(TimelineTest, OnlyWhatIsShownAndChangesAsksForARedraw) {
    rt::Clip& root = load("timeline");
    player.step(1);
    const auto before = player.redraws();
    player.step(1);  // the tween moves `mover`
    EXPECT_NE(player.redraws(), before);
    root.setVisible(false);
    // Hiding is itself a change, so one step passes before the count is taken. The next step goes
    // to frame 5, where the tween still moves `mover`, but beneath a hidden root.
    player.step(1);
    const auto hidden = player.redraws();
    player.step(1);
    EXPECT_EQ(player.redraws(), hidden);
    root.setVisible(true);
    root.gotoAndStop(10);
    // Lets the redraw for the jump and for showing the root go by, so that the five steps after it
    // have nothing left to draw.
    player.step(1);
    const auto stopped = player.redraws();
    player.step(5);
    EXPECT_EQ(player.redraws(), stopped);
}

TEST_F(TimelineTest, LaterKeyframesSetVisibilityAndPointerInputUntilCodeDoes) {
    rt::Clip& root = load("changing");
    rt::DisplayObject& box = root.child("box");
    // Frame 2 hides the box, frame 3 takes its pointer input, and going back to frame 1 must
    // restore both.
    for (const int frame : {2, 3, 1}) {
        root.gotoAndStop(frame);
        EXPECT_EQ(box.visible(), frame != 2) << frame;
        EXPECT_EQ(box.mouseEnabled(), frame != 3) << frame;
    }
    // Both values are the opposite of what frame 3 sets, so the jump would show if a keyframe
    // still had its say.
    box.setVisible(false);
    box.setMouseEnabled(true);
    root.gotoAndStop(3);
    EXPECT_FALSE(box.visible());
    EXPECT_TRUE(box.mouseEnabled());
}

}  // namespace
