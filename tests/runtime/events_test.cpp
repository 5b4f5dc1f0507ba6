// Pointer input: hit tests by shape, visibility, masks and input switches;
// events passing from the innermost object up to the root; buttons, cursor, drag.
#include <gtest/gtest.h>

#include "runtime/content/path_data.h"
#include "runtime/core/button.h"
#include "runtime/core/vector_layer.h"
#include "tests/runtime/probe.h"

namespace {

// Each test gets the "pointer" module freshly started. `root` is a plain pointer into a tree that
// the base fixture's player owns, so it must not be used once the player is gone.
class EventsTest : public probe::ProbeTest {
protected:
    void SetUp() override {
        root = &player.startRoot("pointer");
        // The mask is set from code, so `masked` can be hit only where `maskShape` covers it: at
        // (930, 310) but not at (910, 310).
        root->child("masked").setMask(&root->child("maskShape"));
    }
    // Takes stage coordinates. Where nothing is hit the answer is the stage itself, so tests
    // compare with `&player.stage()` and not with null.
    rt::DisplayObject* at(double x, double y) { return player.stage().targetAt({x, y}); }

    rt::Clip* root = nullptr;
};

TEST_F(EventsTest, TargetIsFoundByShapeVisibilityMaskAndInputSwitches) {
    rt::Stage& stage = player.stage();
    struct Case {
        double x, y;
        const char* expected;  // instance name, "root" or "stage"
    } cases[] = {
        {10, 25, "under"},     // only the lower box
        {40, 25, "under"},     // the upper box takes no pointer input: the one beneath does
        {65, 25, "stage"},     // ... and where nothing lies beneath, nothing takes it
        {340, 300, "root"},    // the ring's stroke: a drawing of the module's own
        {300, 300, "stage"},   // the ring's hole
        {610, 310, "stage"},   // hidden objects take no input
        {710, 310, "clear"},   // fully transparent ones do
        {910, 310, "stage"},   // masked out
        {930, 310, "masked"},  // inside the mask
        {965, 310, "stage"},   // the mask itself is never hit
        {520, 120, "btn"},
    };
    for (const auto& c : cases) {
        rt::DisplayObject* t = at(c.x, c.y);
        // The stage and the root are told apart by address; only what is neither is asked for its
        // name.
        const std::string got = t == &stage ? "stage" : t == root ? "root" : t->name();
        EXPECT_EQ(got, c.expected) << "at " << c.x << "," << c.y;
    }
}

TEST(ShapeHit, ALineAfterAClosedContourStartsWhereThatBegan) {
    rt::VectorPath path;
    std::string error;
    // Z takes the pen back to (0, 0), so the last V100 draws the left side from (0, 0) to (0,
    // 100). Had the pen stayed at (100, 100), that line would have no length and (0, 50) would
    // miss. (50, 50) lies on the closing diagonal, and (50, 100) on no line at all.
    ASSERT_TRUE(content::parsePathData("M0 0 H100 V100 Z V100", path.commands, error));
    path.stroke = rt::Paint::solid({});
    path.finish();
    EXPECT_TRUE(path.hit({50, 50}));
    EXPECT_TRUE(path.hit({0, 50}));
    EXPECT_FALSE(path.hit({50, 100}));
}

TEST_F(EventsTest, EventsPassUpToTheModuleRootOnlyFromWhatTheModuleShows) {
    std::vector<std::string> log;
    // The returned handler outlives this call, so it copies the pointer `who`; `log` is held by
    // reference and has to outlive the presses.
    auto note = [&](const char* who) {
        return [&log, who](rt::Event& e) { log.push_back(std::string(who) + ":" + e.target->name()); };
    };
    root->listeners().add(rt::EventType::Press, note("root"));
    player.stage().listeners().add(rt::EventType::Press, note("stage"));
    player.moveTo(10, 25);
    player.press();
    player.release();
    player.moveTo(1000, 650);
    player.press();
    player.release();
    // The first press climbs from `under` through the root to the stage with its target unchanged.
    // The second hits nothing, so the stage, whose name is empty, is the target and the root hears
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"root:under", "stage:under", "stage:"}));
}

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    int clicks = 0, releases = 0;
    auto& under = root->child("under");
    under.listeners().add(rt::EventType::Click, [&](rt::Event&) { ++clicks; });
    root->child("clear").listeners().add(rt::EventType::Release, [&](rt::Event&) { ++releases; });
    player.clickAt(10, 25);
    EXPECT_EQ(clicks, 1);
    player.moveTo(10, 25);
    player.press();
    // The release goes to what lies under the pointer at that moment, here `clear`, while `under`
    // gets no click for its half of the gesture.
    player.moveTo(710, 310);
    player.release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(EventsTest, AnItemIsClickedThoughPressAndReleaseMeetDifferentPartsOfIt) {
    auto& item = root->child<rt::Clip>("under");
    // With the second box at x = 20, the points x = 22 and x = 18 fall on different children. Both
    // lie in `item`, so the click belongs to it in either direction.
    item.addChild(root->library().instantiate("Box")).setPosition(20, 0);
    int clicks = 0;
    item.listeners().add(rt::EventType::Click, [&](rt::Event&) { ++clicks; });
    player.dragBetween({22, 25}, {18, 25});
    player.dragBetween({18, 25}, {22, 25});
    EXPECT_EQ(clicks, 2) << "the hand slipped, either way";
    player.moveTo(22, 25);
    player.press();
    // Index 1 is the box added above, on which the press landed. The release then meets the part
    // that is left, and `item` still counts as pressed.
    item.removeChildAt(1);
    player.release();
    EXPECT_EQ(clicks, 3) << "the pressed part went";
    // A release uses up its press, so a second one finds nothing to complete.
    player.release();
    EXPECT_EQ(clicks, 3) << "no press";
}

TEST_F(EventsTest, ButtonStatesAndTheCursor) {
    auto& btn = root->child<rt::Button>("btn");
    rt::Stage& stage = player.stage();
    player.moveTo(10, 25);
    EXPECT_EQ(stage.pointer().cursor(), rt::CursorShape::Arrow);
    player.moveTo(520, 120);
    EXPECT_EQ(btn.state(), rt::ButtonState::Over);
    EXPECT_EQ(stage.pointer().cursor(), rt::CursorShape::Hand);
    player.press();
    EXPECT_EQ(btn.state(), rt::ButtonState::Down);
    // Released while still over the button, it returns to Over; leaving it is what brings back Up.
    player.release();
    EXPECT_EQ(btn.state(), rt::ButtonState::Over);
    player.moveTo(10, 25);
    EXPECT_EQ(btn.state(), rt::ButtonState::Up);
    root->child("under").setButtonMode(true);  // shows as clickable
    player.moveTo(10, 26);
    EXPECT_EQ(stage.pointer().cursor(), rt::CursorShape::Hand);
    // A fixed mode takes effect without a move and outranks what lies beneath: Arrow over the
    // clickable `under`, then Hand over the bare stage at (1000, 650).
    stage.pointer().setCursorMode(rt::CursorMode::Arrow);
    EXPECT_EQ(stage.pointer().cursor(), rt::CursorShape::Arrow);
    stage.pointer().setCursorMode(rt::CursorMode::Hand);
    player.moveTo(1000, 650);
    EXPECT_EQ(stage.pointer().cursor(), rt::CursorShape::Hand);
}

TEST_F(EventsTest, DraggingKeepsTheOffsetAndHasNoBounds) {
    auto& under = root->child("under");
    player.moveTo(10, 20);
    // The grip is remembered: `under` stands at (0, 0) and is held at (10, 20), so a pointer at
    // (1275, 715) puts it at (1265, 695).
    player.stage().pointer().startDrag(under);
    player.moveTo(1275, 715);
    EXPECT_DOUBLE_EQ(under.x(), 1265);
    EXPECT_DOUBLE_EQ(under.y(), 695);
    player.stage().pointer().stopDrag();
    player.moveTo(0, 0);
    EXPECT_DOUBLE_EQ(under.x(), 1265);
}

TEST_F(EventsTest, DrawnLinesTakePointerInputWithinTheirWidth) {
    auto layer = std::make_shared<rt::VectorLayer>();
    root->addChild(layer);
    layer->lineTo(200, 500);  // no line style yet: only moves the pen
    EXPECT_TRUE(layer->segments().empty());
    // A width of 10 reaches 5 to each side: y = 504 is 4 away and hits, y = 520 misses. x = 205
    // lies exactly 5 past the end, where the round cap still covers it.
    layer->lineStyle(10, 0xFF0000);
    layer->moveTo(0, 500);
    layer->lineTo(200, 500);
    EXPECT_EQ(at(100, 504), layer.get());
    EXPECT_EQ(at(205, 500), layer.get());  // round end
    EXPECT_EQ(at(100, 520), &player.stage());
    layer->clear();
    EXPECT_EQ(at(100, 504), &player.stage());
    // With the style gone, this is again a mere move of the pen, as it was before the first
    // lineStyle().
    layer->lineTo(0, 500);
    EXPECT_TRUE(layer->segments().empty()) << "clearing drops the line style";
}

TEST_F(EventsTest, AnObjectWithoutAreaTakesNoClicksAndLetsNothingThroughAsAMask) {
    // A scale of 0 on either axis flattens the object to a line or a point, and such a matrix has
    // no inverse to map the pointer back with.
    for (const auto& [sx, sy] : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 0.0}}) {
        for (const char* name : {"btn", "clear", "maskShape"}) root->child(name).setScale(sx, sy);
        // `under` keeps its scale and must still be found, so the flattened objects do not spoil
        // the search for the others.
        EXPECT_EQ(at(10, 25)->name(), "under");
        // At full scale (710, 310) hits `clear` and (930, 310) hits `masked`; with `maskShape`
        // flattened the latter has nothing left to show through.
        for (const rt::Point p : {rt::Point{500, 100}, {710, 310}, {930, 310}}) {
            EXPECT_EQ(at(p.x, p.y), &player.stage()) << p.x;
            EXPECT_FALSE(root->hitTestPoint(p)) << p.x;
        }
    }
}

TEST_F(EventsTest, AStillClickSendsNoMove) {
    // Puts the pointer in place before the listener is added, so that clickAt() has no distance to
    // cover.
    player.moveTo(10, 25);
    int moves = 0;
    root->listeners().add(rt::EventType::Move, [&](rt::Event&) { ++moves; });
    player.clickAt(10, 25);
    EXPECT_EQ(moves, 0);
    player.moveTo(11, 25);
    EXPECT_EQ(moves, 1);
}

TEST_F(EventsTest, BeyondTheStageThePointerIsHeldAtItsEdge) {
    auto& piece = root->child("under");
    rt::Pointer& pointer = player.stage().pointer();
    // The drag ends only if the release reaches `piece`, so the piece must still lie under the
    // pointer when the button is let go outside.
    piece.listeners().add(rt::EventType::Press, [&](rt::Event&) { pointer.startDrag(piece); });
    piece.listeners().add(rt::EventType::Release, [&](rt::Event&) { pointer.stopDrag(); });
    for (const rt::Point outside : {rt::Point{1500, 100}, {600, 900}, {-80, -80}}) {
        player.dragBetween(player.pointOn(piece), outside);
        EXPECT_EQ(pointer.dragged(), nullptr) << "the release was lost at " << outside.x;
        // The next round grabs the piece where this one dropped it, so some point of it has to
        // stay within reach.
        EXPECT_NO_THROW(player.pointOn(piece)) << "dropped out of reach at " << outside.x;
    }
    auto& waiting = root->child("btn");
    waiting.setPosition(1280, 100);
    waiting.listeners().add(rt::EventType::Click, [](rt::Event&) { ADD_FAILURE() << "clicked off the stage"; });
    player.clickAt(1300, 120);
}

TEST_F(EventsTest, HoverAndCursorFollowTheTreeUnderAStillPointer) {
    auto& btn = root->child<rt::Button>("btn");
    const rt::Pointer& pointer = player.stage().pointer();
    player.moveTo(520, 120);
    // The pointer rests throughout; the step alone must bring hover and cursor up to date, first
    // to Up and Arrow, then back to Over and Hand.
    for (const bool live : {false, true}) {
        btn.setMouseEnabled(live);
        player.step();
        EXPECT_EQ(btn.state(), live ? rt::ButtonState::Over : rt::ButtonState::Up);
        EXPECT_EQ(pointer.cursor(), live ? rt::CursorShape::Hand : rt::CursorShape::Arrow);
    }
    player.moveTo(120, 120);
    auto& appeared = player.startRoot("talking").child<rt::Clip>("item").child<rt::Button>("voice");
    player.step();
    // The button came up beneath a pointer already waiting at (120, 120). It shows as Over, yet
    // neither the step nor this one-pixel move starts the sound that pointing at it otherwise
    // makes.
    player.moveTo(121, 120);
    EXPECT_EQ(appeared.state(), rt::ButtonState::Over);
    EXPECT_TRUE(player.plays().empty()) << "it would cut short what the page says on opening";
}

}  // namespace
