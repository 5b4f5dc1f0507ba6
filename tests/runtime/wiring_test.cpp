// What families are written in: listeners by member function, components, rows, numbered instances.
#include "tests/runtime/probe.h"

namespace {

using WiringTest = probe::ProbeTest;

// Counts its own calls, through one listener that takes no event and one that does. unwire() takes
// off clickF from both click and tick but leaves otherF, so a test can see that removal touches
// one function only.
class Counter : public rt::Component {
public:
    using Component::Component;
    void wire() {
        onClick(stage(), &Counter::clickF);
        onClick(stage(), &Counter::otherF);
        onTick(&Counter::clickF);
    }
    void unwire() {
        off(stage(), rt::EventType::Click, &Counter::clickF);
        offTick(&Counter::clickF);
    }
    int calls = 0, others = 0;

private:
    void clickF() { ++calls; }
    void otherF(rt::Event&) { ++others; }
};

// Each round is one click and one step. clickF hears both and otherF only the click, which gives 2
// and 1 for each object.
TEST_F(WiringTest, AListenerIsOneFunctionOfOneObjectAndGoesWithTheModule) {
    const auto slot = std::make_shared<rt::LoaderSlot>();
    player.stage().addChild(slot);
    slot->load({"pointer"});
    player.settle();
    Counter one(*slot->content()->script()), two(one.module());
    const auto counts = [&] {
        player.clickAt(5, 5);
        player.step();
        return std::vector{one.calls, one.others, two.calls, two.others};
    };
    // The first counter is wired twice, and the second time must add nothing: its calls would
    // otherwise be 4.
    for (Counter* counter : {&one, &two, &one}) counter->wire();
    EXPECT_EQ(counts(), (std::vector{2, 1, 2, 1}));
    // From here the first counter gains only in others, from 1 to 2, while the second goes on to 4
    // and 2. After the unload all four numbers stand still.
    one.unwire();
    EXPECT_EQ(counts(), (std::vector{2, 2, 4, 2}));
    slot->unloadAndStop();
    EXPECT_EQ(counts(), (std::vector{2, 2, 4, 2}));
}

TEST_F(WiringTest, PlacedClipsHaveTheirScriptsBeforeTheirFrameOneAndAttachMayMissAnInstance) {
    onAttach = [](probe::ProbeScript& s) {
        // The stop on frame 1 is set while the module attaches. Ten steps later both "ren" and
        // "late" must still be on frame 1, and "absent" must have done no harm.
        for (const char* name : {"absent", "ren", "late"}) s.onFrame(name, 1, &rt::Clip::stop);
        s.onFrame("ren", 5, [](rt::Clip& ren) { ren.gotoAndStop(9); });
        s.get("absent");
    };
    rt::Clip& root = player.startRoot("changing");
    root.gotoAndStop(3);
    player.step(10);
    auto& ren = root.child<rt::Clip>("ren");
    EXPECT_EQ(ren.currentFrame(), 1);
    EXPECT_EQ(root.child<rt::Clip>("late").currentFrame(), 1);
    // Four steps lead from frame 1 to frame 5, whose script sends the clip to 9 and stops it
    // there.
    ren.play();
    player.step(4);
    EXPECT_EQ(ren.currentFrame(), 9);
}

struct Row {
    int lesson = 0;
    int game = 0;
};

// Keeps the address of its row, not a copy, so that the test can tell which element of the table
// was picked. The table must outlive the script.
struct RowFamily : rt::ModuleScript {
    explicit RowFamily(const Row& r) : row(&r) {}
    const Row* row;
};

// A variant is ten times the lesson plus the game: {1, 2} is 12, {12, 0} is 120 and {18, 1} is
// 181. The last check has a path that would fit the row {18, 1}, but variant 361 belongs to no
// row, so nothing is created.
TEST(FamilyTable, TheVariantNamesTheRowWhereverTheModuleLies) {
    constexpr Row kRows[] = {{1, 2}, {12, 0}, {18, 1}};
    rt::FamilyTable families;
    families.add<RowFamily>("game", kRows);
    for (const auto& [variant, index] : {std::pair{12, 0}, {120, 1}, {181, 2}}) {
        const auto script = families.create({"Menu/lession36/jy1", "game", variant});
        ASSERT_TRUE(script) << variant;
        EXPECT_EQ(dynamic_cast<RowFamily&>(*script).row, &kRows[index]);
    }
    EXPECT_FALSE(families.create({"Menu/lession18/jy1", "game", 361}));
}

// Only digits at the very end count, so "a1b" gives 0, and so does a number too large for an int.
TEST(InstanceNumber, IsTheNumberANameEndsIn) {
    const std::pair<const char*, int> cases[] = {{"a12", 12}, {"color5", 5}, {"7", 7},           {"_back", 0},
                                                 {"", 0},     {"a1b", 0},    {"a99999999999", 0}};
    for (const auto& [name, number] : cases) EXPECT_EQ(rt::instanceNumber(name), number) << name;
}

}  // namespace
