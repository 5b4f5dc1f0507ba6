// The turn that the program and the headless player share: what gets drawn, and when nothing need be done.
#include "runtime/core/text_field.h"
#include "runtime/core/vector_layer.h"
#include "tests/runtime/probe.h"

namespace {

using Kind = rt::PointerInput::Kind;
using TurnTest = probe::ProbeTest;

// Runs once for a click and once for a due frame. A single turn carries both a due frame and a
// press with its release at the same point. gotoAndPlay(7) leaves the clip playing, so if frames
// advanced after the listener ran, it would read 8 at the end of the turn, not 7.
TEST_F(TurnTest, TheFrameThatCodeGoesToIsOnScreenWhenTheTurnEnds) {
    for (const auto type : {rt::EventType::Click, rt::EventType::Tick}) {
        rt::Clip& root = player.startRoot("changing");
        auto& ren = root.child<rt::Clip>("ren");
        root.listeners().add(type, [&ren](rt::Event&) { ren.gotoAndPlay(7); });
        player.take({.frameDue = true, .pointer = {{Kind::Press, {5, 5}}, {Kind::Release, {5, 5}}}});
        EXPECT_EQ(ren.currentFrame(), 7);
    }
}

// The load finishes in the same turn in which a frame is due. That frame must not carry the new
// content on to frame 2, and one redraw must cover everything. The step before the load draws the
// empty slot, so that its redraw is not counted.
TEST_F(TurnTest, ALoadedModuleIsFirstDrawnAtItsFrameOne) {
    const auto slot = std::make_shared<rt::LoaderSlot>();
    player.stage().addChild(slot);
    player.step();
    const int redraws = player.redraws();
    slot->load({"timeline"});
    player.take({.frameDue = true, .loadsFinished = true});
    EXPECT_EQ(slot->content()->currentFrame(), 1);
    EXPECT_EQ(player.redraws(), redraws + 1);
}

TEST_F(TurnTest, ASetterAsksForARedrawOnlyWhenItChangesSomething) {
    rt::Clip& root = player.startRoot("pointer");
    rt::DisplayObject& box = root.child("under");
    const auto text = std::make_shared<rt::TextField>();
    const auto layer = std::make_shared<rt::VectorLayer>();
    root.addChild(text);
    root.addChild(layer);
    layer->lineStyle(1, 0);
    layer->lineTo(9, 9);
    // The order matters: "show" is a change only because "hide" has just run, and "clear" needs
    // the line drawn above.
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"position", [&] { box.setPosition(3, 4); }}, {"alpha", [&] { box.setAlpha(0.5); }},
        {"glow", [&] { box.setGlow(rt::Glow{}); }},   {"mask", [&] { box.setMask(&root.child("ring")); }},
        {"order", [&] { root.raiseToTop(box); }},     {"hide", [&] { box.setVisible(false); }},
        {"show", [&] { box.setVisible(true); }},      {"text", [&] { text->setText("a"); }},
        {"clear", [&] { layer->clear(); }},
    };
    // Draws all that the setup changed, so that the counts below belong to the setters alone.
    player.step();
    for (const auto& [what, set] : setters) {
        const int before = player.redraws();
        // The first pass changes the value and costs one redraw. The second sets the same value
        // again, so the count must stay at before + 1.
        for (int again = 0; again < 2; ++again) {
            set();
            player.step();
            EXPECT_EQ(player.redraws(), before + 1) << what;
        }
    }
}

TEST_F(TurnTest, FramesAreNeededOnlyWhileTheyCouldBeNoticed) {
    rt::Clip& root = player.startRoot("changing");
    auto& ren = root.child<rt::Clip>("ren");
    const rt::Stage& stage = player.stage();
    EXPECT_TRUE(stage.needsFrames()) << "a loop that shows";
    ren.setVisible(false);
    EXPECT_FALSE(stage.needsFrames()) << "a hidden loop";
    // No frame is needed here, so five steps leave the clip on frame 1.
    player.step(5);
    EXPECT_EQ(ren.currentFrame(), 1) << "as in the program, which sleeps";
    root.addChildFrameScript("ren", 12, &rt::Clip::stop);
    EXPECT_TRUE(stage.needsFrames()) << "a hidden clip on its way to a script";
    // Eleven steps take the clip from frame 1 to frame 12, where the script stops it.
    player.step(11);
    EXPECT_FALSE(stage.needsFrames()) << "all stopped";
    root.listeners().add(rt::EventType::Tick, [](rt::Event&) {});
    EXPECT_TRUE(stage.needsFrames()) << "a tick";
}

// The other player draws once before its count is taken. Whatever the first player then does must
// neither raise that count nor make its family known to the other.
TEST_F(TurnTest, TwoPlayersShareNothing) {
    testing_player::Player other(probe::fixtures());
    other.startRoot("talking");
    other.step();
    const int redraws = other.redraws();
    player.startRoot("timeline");
    player.step(2);
    other.step();
    EXPECT_EQ(other.redraws(), redraws);
    EXPECT_THROW(other.startRoot("timeline"), std::runtime_error) << "it was given no such family";
}

}  // namespace
