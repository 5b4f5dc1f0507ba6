/*
 * Drags pieces onto targets and compares the chimes heard with the expected verdicts. One suite
 * tries each piece on each target of many pages against a table of answers. Another runs the same
 * gestures on three pages that judge by key, by position and by symbol, and shows where they
 * differ. The pages remember what was pressed last and where pieces lie, so the order of gestures
 * within a test matters.
 */
#include <map>

#include "activities/drag/rows.h"
#include "runtime/core/text_field.h"
#include "tests/support/page.h"

namespace course {
namespace {

const Strings kRight{"dui"}, kWrong{"cuo"}, kNone;

class DragPage : public Page {
public:
    using Page::Page;

    // The chimes started since the last call.
    Strings verdicts() {
        // A frame passes before the record is taken, so a chime that starts only with the next
        // frame is still heard. Taking the sounds also empties the record, and the pieces' own
        // voices are filtered out.
        step();
        Strings heard = takeSounds();
        std::erase_if(heard, [](const std::string& stem) { return stem != "dui" && stem != "cuo"; });
        return heard;
    }
    // The origin on the stage, so that a piece and a target can be compared directly.
    rt::Point at(std::string_view name) const { return get(name).localToGlobal({}); }
    void put(std::string_view name, rt::Point place) { get(name).setPosition(place.x, place.y); }
    void setKey(const std::string& name, const std::string& key) { get<rt::TextField>(name + "/txt").setText(key); }

    // A little off the mark, as a child would.
    Strings drop(std::string_view piece, std::string_view target) {
        // Because the drop is off by (7, -5), a piece found exactly on its target afterwards was
        // moved there by the snap.
        drag(get(piece), {at(target).x + 7, at(target).y - 5});
        return verdicts();
    }
    // From a press on the bare scenery.
    Strings releaseOver(std::string_view piece) {
        // The piece gets a release but no press of its own, so nothing is dragged.
        dragBetween({1270, 300}, pointOn(get(piece)));
        return verdicts();
    }
    // The names of the pieces, uppermost first.
    Strings pieces() const {
        Strings names;
        // Later children lie above earlier ones, so each is put in front of the names so far.
        // Having a listener for presses is what marks a child as a piece.
        for (const auto& child : root().children())
            if (child->listeners().has(rt::EventType::Press)) names.insert(names.begin(), child->name());
        return names;
    }
};

// The answers, stated apart from the rows and the key texts: for each target, how the sounds of its right pieces begin.
struct Answers {
    int lesson, game;
    size_t pieces;
    drag::Targets look;
    Strings targets;  // empty where no piece is right
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a
// parameter; the page of lesson 9, game 2 reads lesson9_jy2.
void PrintTo(const Answers& page, std::ostream* out) {
    *out << "lesson" << page.lesson << "_jy" << page.game;
}

// On the page of lesson 22, for example, a piece whose sound begins with "t" is right on b2 and
// wrong on the other three.
const Answers kAnswers[] = {
    {3, 1, 3, drag::Shown, {"o1", "o2", "o3"}},
    {9, 1, 4, drag::Transparent, {"yi1", "er4", "san1", "si4"}},
    {9, 2, 1, drag::Shown, {"v1", "", ""}},
    {9, 4, 96, drag::Transparent, {"a1", "i1", "a1", "u1", "v1", "u1", "i1", "u1", "i1", "v1", "a1", "v1"}},
    {12, 1, 16, drag::Transparent, {"yi1", "yi1", "wu1"}},
    {12, 2, 4, drag::Transparent, {"ya1", "yu2", "wu1", "wa4"}},
    {15, 1, 4, drag::Transparent, {"ma3", "mi4", "ma1", "mo2"}},
    {17, 3, 4, drag::Transparent, {"mo1", "bo1", "fo1"}},
    {22, 3, 8, drag::Transparent, {"d", "t", "n", "l"}},
    {24, 1, 4, drag::Shown, {"", "", "k", "k"}},
    {26,
     2,
     16,
     drag::Transparent,
     {"yi1", "yi1", "yi1", "er4", "er4", "er4", "san1", "san1", "san1", "si4", "si4", "si4"}},
    {30, 2, 4, drag::Transparent, {"yi4", "qi3", "xia4", "qi2"}},
    {31, 1, 3, drag::Transparent, {"zi3", "zu2", "zi4"}},
    {34, 1, 3, drag::Transparent, {"ci1", "si1", "zi1"}},
    {34, 3, 4, drag::Transparent, {"ci4", "si4", "zi4"}},
    {37, 1, 5, drag::Shown, {"shu4", "shi1", "shu1", "she2"}},
    {38, 1, 3, drag::Transparent, {"ri4", "li2", "re4"}},
};

class EveryDragPage : public testing::TestWithParam<Answers> {};

TEST_P(EveryDragPage, SaysEachPieceAndJudgesItOnceOnEachTarget) {
    const Answers& answers = GetParam();
    DragPage page(answers);
    const Strings pieces = page.pieces();
    ASSERT_EQ(pieces.size(), answers.pieces);
    // Goes from the uppermost piece down; each one is put off the stage at the end of its round,
    // so it can't cover those still to come.
    for (const std::string& piece : pieces) {
        page.takeSounds();
        page.click(piece);
        const Strings said = page.takeSounds();
        // Has to stop the test here, as said[0] is read below.
        ASSERT_EQ(said.size(), 1u) << piece;
        for (size_t i = 0; i < answers.targets.size(); ++i) {
            // The page with 96 pieces calls its targets z1, z2 and so on; the others use b1, b2.
            const std::string target = rt::numberedName(answers.pieces == 96 ? "z" : "b", int(i) + 1);
            // The check for an empty answer is needed because starts_with is true of an empty
            // prefix, which would make every piece right.
            const bool right = !answers.targets[i].empty() && said[0].starts_with(answers.targets[i]);
            EXPECT_EQ(page.drop(piece, target), right ? kRight : kWrong) << piece << " on " << target;
            // The piece snaps to the target whether the verdict was right or wrong.
            EXPECT_EQ(page.at(piece), page.at(target));
            EXPECT_EQ(page.get(target).alpha(), answers.look == drag::Shown ? 1 : 0);
        }
        page.put(piece, {-500, 0});
    }
    EXPECT_EQ(page.pieces(), pieces) << "no piece is raised";
    const bool setsCursor = answers.lesson == 9 && answers.game <= 2;
    EXPECT_EQ(page.stage().pointer().cursorMode(), setsCursor ? rt::CursorMode::Arrow : rt::CursorMode::Auto);
}

INSTANTIATE_TEST_SUITE_P(Drag, EveryDragPage, testing::ValuesIn(kAnswers));

TEST(DragBySymbol, OnlyItsOwnSlotIsRightForAPieceAndTheSlotsTakeNoPointer) {
    DragPage page(5, "jy2");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(page.get("b", k).visible());
        // A hidden slot is never what the pointer meets, so no point is found on it.
        EXPECT_FALSE(page.findPointOn(page.get("b", k)));
        const std::string piece = rt::numberedName("a", k);
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(page.drop(piece, rt::numberedName("b", slot)), slot == k ? kRight : kWrong)
                << k << " on " << slot;
        page.put(piece, {-500, 0});
    }
    page.put("a1", {150, 200});
    page.get("a1").setSymbolName("m4");
    EXPECT_EQ(page.drop("a1", "b4"), kRight) << "the symbol counts, not the name";
}

// One page for each way of judging. On all three, piece k belongs on target k.
enum Judge { ByKey, ByPosition, BySymbol };

class Dragging : public testing::TestWithParam<Judge> {
protected:
    // Takes the sounds that come with opening the page, so that a test's first verdicts are its
    // own.
    Dragging() { page.verdicts(); }

    DragPage page{GetParam() == ByKey        ? 12
                  : GetParam() == ByPosition ? 15
                                             : 5,
                  GetParam() == ByPosition ? "jy1" : "jy2"};
};

TEST_P(Dragging, KeepsTheGripAndLeavesAPieceThatMissesWhereItFell) {
    // The grip is 20 left of the piece's origin and 10 below it, so a release at (1275, 200)
    // leaves the origin at (1295, 190). The move after the release must not carry it along.
    const rt::Point start = page.at("a1");
    page.moveTo(start.x - 20, start.y + 10);
    page.press();
    page.moveTo(1275, 200);
    page.release();
    page.moveTo(600, 600);
    EXPECT_NEAR(page.at("a1").x, 1295, 1e-6);
    EXPECT_NEAR(page.at("a1").y, 190, 1e-6);
    EXPECT_EQ(page.verdicts(), kNone);
}

TEST_P(Dragging, JudgesOverlappingTargetsInTurnFromWhereTheLastSnapLeftThePiece) {
    const rt::Point first = page.at("b1");
    // The targets are 60 apart and overlap. Piece 2 is wrong on b1 and snaps there, which lets it
    // touch b2, where it is right; that snap brings it onto b3, where it is wrong again and stays.
    page.put("b2", {first.x + 60, first.y});
    page.put("b3", {first.x + 120, first.y});
    // The third verdict finds its clip at frame 2 already, and is not heard apart.
    EXPECT_EQ(page.drop("a2", "b1"), (Strings{"cuo", "dui"}));
    EXPECT_EQ(page.at("a2"), page.at("b3"));
    EXPECT_TRUE(page.clip("duimc").isPlaying() && page.clip("cuomc").isPlaying());
}

TEST_P(Dragging, ASnapCanTakeThePieceOffTheSecondTargetItTouched) {
    const rt::Point first = page.at("b1");
    // Dropped at 76, the piece lies between targets at 0 and 150. b1 is judged first, and its snap
    // carries the piece 150 away from b2, so no second verdict follows.
    page.put("b2", {first.x + 150, first.y});
    page.drag(page.get("a2"), {first.x + 76, first.y});
    EXPECT_EQ(page.verdicts(), kWrong);
    EXPECT_EQ(page.at("a2"), first);
}

TEST_P(Dragging, AReleaseOnAnUpperPieceJudgesThatPieceExceptByPosition) {
    // a2 lies on top and 3 beside the target, so the release of a1 there meets a2 instead.
    page.root().raiseToTop(page.get("a2"));
    const rt::Point target = page.at("b1"), beside{target.x + 3, target.y};
    page.put("a2", beside);
    // By key, a2 is judged with the key of a1; by symbol, with its own symbol.
    EXPECT_EQ(page.drop("a1", "b1"), GetParam() == BySymbol ? kWrong : kRight);
    // Judging by position handles the piece that was dragged; the other two ways snap and judge
    // the piece under the release.
    EXPECT_EQ(page.at("a1") == target, GetParam() == ByPosition);
    EXPECT_EQ(page.at("a2"), GetParam() == ByPosition ? beside : target);
    EXPECT_EQ(page.stage().pointer().dragged(), nullptr);
}

TEST_P(Dragging, AReleaseWithoutItsPressJudgesByWhatWasPressedLast) {
    // The piece already lies on its target, so a verdict depends only on what the page takes as
    // the piece in hand.
    page.put("a1", page.at("b1"));
    // By key there is nothing remembered to match, by position there is no piece to judge, and by
    // symbol the piece released on is enough.
    const std::map<Judge, Strings> beforeAnyPress = {{ByKey, kWrong}, {ByPosition, kNone}, {BySymbol, kRight}};
    EXPECT_EQ(page.releaseOver("a1"), beforeAnyPress.at(GetParam()));

    ASSERT_EQ(page.drop("a2", "b2"), kRight);
    // By key, a2's key is still remembered and is wrong on b1. By position, a2 itself is judged
    // again, still on b2. By symbol, a1 counts for itself.
    EXPECT_EQ(page.releaseOver("a1"), GetParam() == ByKey ? kWrong : kRight);
    // a3 touches no target, so only judging by position gives a verdict, once more for a2.
    EXPECT_EQ(page.releaseOver("a3"), GetParam() == ByPosition ? kRight : kNone);
}

TEST_P(Dragging, AReleaseOnSomethingElseLeavesTheDragGoing) {
    // The release lands on something outside the page's root, so the piece doesn't get it and goes
    // on following the pointer.
    page.dragBetween(page.pointOn(page.get("a1")), page.pointOn(page.host().root().child("_full")));
    page.moveTo(page.at("b1"));
    EXPECT_EQ(page.verdicts(), kNone);
    // Over the target the pointer meets the piece again, so this second release reaches it, ends
    // the drag and brings the verdict.
    page.press();
    page.release();
    EXPECT_EQ(page.verdicts(), kRight);
}

INSTANTIATE_TEST_SUITE_P(Drag, Dragging, testing::Values(ByKey, ByPosition, BySymbol));

TEST(DragByKey, KeyTextsAreComparedExactly) {
    const struct {
        const char *piece, *target;
        bool right;
    } cases[] = {{"ya", "ya", true}, {"ya", "Ya", false}, {"ya", "ya ", false}, {"1", "01", false}, {"", "", true}};
    // Both pages judge by key; case, a trailing space and a leading zero each make a difference,
    // so "1" and "01" don't match as numbers would.
    for (const auto& [lesson, game] : {std::pair{12, "jy2"}, {37, "jy1"}}) {
        DragPage page(lesson, game);
        for (const auto& keys : cases) {
            page.setKey("a2", keys.piece);
            page.setKey("b1", keys.target);
            EXPECT_EQ(page.drop("a2", "b1"), keys.right ? kRight : kWrong) << lesson << ": '" << keys.target << "'";
        }
    }
}

TEST(DragByKey, BeforeTheFirstPressNotEvenAnEmptyKeyIsRight) {
    DragPage page(12, "jy2");
    page.setKey("a1", "");
    page.setKey("b1", "");
    // Both keys hold the same text and the piece lies on the target, so comparing the two would
    // give right. The wrong verdict shows that the key judged is the one remembered from a press.
    page.put("a1", page.at("b1"));
    EXPECT_EQ(page.releaseOver("a1"), kWrong);
}

TEST(DragCursor, IsAHandWhileDraggingAndThenAnArrowForGood) {
    for (const auto& [lesson, game] : {std::pair{5, "jy2"}, {9, "jy1"}, {9, "jy2"}}) {
        DragPage page(lesson, game);
        const rt::Pointer& pointer = page.stage().pointer();
        page.pressOn(page.get("a1"));
        EXPECT_EQ(pointer.cursorMode(), rt::CursorMode::Hand);
        EXPECT_TRUE(page.root().buttonMode());
        page.release();
        EXPECT_FALSE(page.root().buttonMode());
        // Leaves for the menu, to show that the arrow outlasts the page that set it.
        page.click("_back");
        ASSERT_EQ(page.onScreen(), "menu");
        // Here the pointer is over an object of the menu, not over a piece.
        page.moveTo(page.pointOn(page.get("a1")));
        EXPECT_EQ(pointer.cursor(), rt::CursorShape::Arrow);
    }
}

}  // namespace
}  // namespace course
