/*
 * Plays the pages on which mc and nc items are joined in pairs, and compares the whole board with
 * a short text after a run of clicks. Board does the clicking and the telling. The plain pages
 * pair equal numbers, while the keyed ones compare the numbers written in the items' text fields
 * and let lines add up.
 */
#include <sstream>

#include "games/keyed_matching/rows.h"
#include "games/matching/rows.h"
#include "runtime/core/text_field.h"
#include "runtime/core/vector_layer.h"
#include "tests/support/page.h"

namespace course {
namespace {

// A matching page, told in words: what glows, the lines as "first>second", and the verdict under way.
class Board : public Page {
public:
    using Page::Page;

    // Clicks the items, named with spaces between; earlier verdicts have ended by the last click.
    void play(const std::string& items) {
        std::istringstream names(items);
        for (std::string name; names >> name;) {
            // The wait comes before the click and not after it, so the verdict of the last click
            // is still playing when state() is read.
            step(30);
            click(name);
        }
    }

    // Glows and lines come in child order, bottom to top, and the verdict last. With a line from
    // mc1 to nc1 and the right verdict under way it gives "mc1>nc1 duimc"; a board at rest gives
    // an empty text.
    std::string state() const {
        std::string told;
        for (const auto& child : root().children()) {
            if (child->glow()) told += " glow:" + child->name();
            if (const auto* layer = dynamic_cast<const rt::VectorLayer*>(child.get()))
                for (const rt::Segment& line : layer->segments())
                    told += " " + itemAt(line.from) + ">" + itemAt(line.to);
        }
        for (const std::string name : {"duimc", "cuomc"})
            if (clip(name).isPlaying()) told += " " + name;
        return told.empty() ? told : told.substr(1);
    }

    // The topmost child comes first. The count must not exceed the number of children, or the
    // index would run below zero.
    Strings topNames(size_t count) const {
        Strings names;
        for (size_t i = 1; i <= count; ++i) names.push_back(root().childAt(root().numChildren() - i).name());
        return names;
    }

    void setKey(const std::string& item, const std::string& key) { get<rt::TextField>(item + "/txt").setText(key); }

private:
    std::string itemAt(rt::Point point) const {
        // A line's end must equal an item's position exactly. One that is off by a fraction is
        // told as "nowhere" and fails the comparison.
        for (const auto& child : root().children())
            if (rt::Point{child->x(), child->y()} == point) return child->name();
        return "nowhere";
    }
};

struct Case {
    const char* clicks;
    const char* state;
};

TEST(Matching, PicksLinesAndVerdicts) {
    // Two items of the same row do not make a pair, the later one just takes over the pick. In
    // "nc3 nc2 mc3" the pick moves from nc3 to nc2, so mc3 closes a wrong pair although nc3 was
    // clicked before.
    const Case cases[] = {
        {"", ""},
        {"mc2", "glow:mc2"},
        {"nc3", "glow:nc3"},
        {"mc2 mc2", "glow:mc2"},
        {"mc2 mc3", "glow:mc3"},
        {"mc2 nc2", "mc2>nc2 duimc"},
        {"nc2 mc2", "nc2>mc2 duimc"},
        {"mc2 mc3 nc3", "mc3>nc3 duimc"},
        {"nc3 nc2 mc3", "cuomc"},
        {"mc1 nc2 nc1", "glow:nc1"},
        // A first pick erases its own number's line, also when the pick only moves there; a closing click never does.
        {"mc1 nc1 nc1", "glow:nc1"},
        {"mc1 nc1 mc2 mc1", "glow:mc1"},
        {"mc1 nc1 mc2 nc2 mc1 nc2", "mc2>nc2 cuomc"},
        {"mc1 nc1 nc1 mc1", "nc1>mc1 duimc"},
        // The closing click of a wrong pair leaves nothing behind that could show later.
        {"mc1 nc2 nc2 mc3", "cuomc"},
    };
    for (const auto& [clicks, state] : cases) {
        Board board(13, "jy1");
        board.play(clicks);
        EXPECT_EQ(board.state(), state) << clicks;
    }
}

TEST(Matching, EveryPageJoinsAllItsPairsAndGoesOn) {
    for (const auto& row : matching::kRows) {
        SCOPED_TRACE(row.lesson);
        Board board(row);
        std::string lines;
        for (int k = 1; k <= row.pairs; ++k) {
            const std::string mc = rt::numberedName("mc", k), nc = rt::numberedName("nc", k);
            board.play(mc + " " + nc);
            lines += mc + ">" + nc + " ";
        }
        EXPECT_EQ(board.state(), lines + "duimc");
        // After the last pair a new pick must still be taken, so a finished board is not locked.
        board.play("mc1");
        EXPECT_TRUE(board.get("mc1").glow());
    }
}

TEST(Matching, GlowAndLineAreRedAndLieUnderTheFeedback) {
    Board board(13, "jy1");
    // The layers lie below both verdict clips, with sp1 the lowest of the seven.
    EXPECT_EQ(board.topNames(7), (Strings{"duimc", "cuomc", "sp5", "sp4", "sp3", "sp2", "sp1"}));
    board.play("nc2");
    EXPECT_EQ(board.get("nc2").glow(), (rt::Glow{{0xFF0000, 1}, 20, 20, 2, 1}));
    EXPECT_EQ(board.stage().pointer().cursor(), rt::CursorShape::Arrow);
    board.play("mc2");
    const rt::LineStyle style = board.get<rt::VectorLayer>("sp2").segments().at(0).style;
    EXPECT_EQ(style.width, 2);
    EXPECT_EQ(style.color, (rt::Color{0xFF0000, 1}));
}

TEST(Matching, AVerdictStartsItsClipAnewWhileItPlays) {
    Board board(13, "jy1");
    board.play("mc1 nc1");
    // Five steps take duimc from 2 to 7. The second pair is clicked without play(), whose waits
    // would let the clip end and hide whether it was started anew.
    board.step(5);
    board.click("mc1");
    board.click("nc1");
    EXPECT_EQ(board.clip("duimc").currentFrame(), 2);
}

TEST(Matching, ALineTakesTheClickThatLandsOnIt) {
    Board board(13, "jy1");
    // The line of pair 1 begins at mc1's own position, so the same spot first hits the item and
    // later the line. Had mc1 got the second click, it would glow and its line would be gone.
    const rt::Point dot{board.get("mc1").x(), board.get("mc1").y()};
    board.clickAt(dot.x, dot.y);
    EXPECT_EQ(board.state(), "glow:mc1");
    board.play("nc1");
    board.clickAt(dot.x, dot.y);
    EXPECT_EQ(board.state(), "mc1>nc1 duimc");
}

TEST(KeyedMatching, KeysJudgeAndLinesAddUp) {
    // With the keys set below, mc1 fits nc3 because 2.7 is cut to 2, and nc4 because the blanks
    // around its 2 do not count. Unlike on the plain pages a new pick erases no line, and joining
    // the same pair twice leaves two lines.
    const Case cases[] = {
        {"mc1 nc3 mc1 nc4", "mc1>nc3 mc1>nc4 duimc"},
        {"nc3 mc1 nc3 mc1", "nc3>mc1 nc3>mc1 duimc"},
        {"mc1 nc1", "cuomc"},
        {"mc1 nc3 mc1", "glow:mc1 mc1>nc3"},
        {"mc1 nc3 nc3 mc2", "mc1>nc3 cuomc"},
        {"nc2 nc1 mc2", "nc1>mc2 duimc"},
    };
    for (const auto& [clicks, state] : cases) {
        Board board(26, "jy3");
        for (const auto& [item, key] :
             {std::pair{"mc1", "2"}, {"mc2", ""}, {"nc1", "0"}, {"nc3", "2.7"}, {"nc4", " 2\n"}})
            board.setKey(item, key);
        board.play(clicks);
        EXPECT_EQ(board.state(), state) << clicks;
    }
}

TEST(KeyedMatching, OnEveryPageEachItemIsRightWithOneLabel) {
    for (const auto& row : keyed_matching::kRows) {
        SCOPED_TRACE(row.lesson);
        Board board(row);
        EXPECT_EQ(board.topNames(3), (Strings{"duimc", "cuomc", "sp12"}));
        for (int item = 1; item <= row.ncItems; ++item) {
            // Tries the item with each label in turn. Exactly one pair may be right: none would
            // leave the item unsolvable, and two would mean that labels share a key.
            int right = 0;
            for (int label = 1; label <= row.mcItems; ++label) {
                board.play(rt::numberedName("nc", item) + " " + rt::numberedName("mc", label));
                right += board.state().ends_with("duimc");
            }
            EXPECT_EQ(right, 1) << "nc" << item;
            // The item's layer holds just the line of its right pair, so the wrong tries drew
            // nothing there.
            EXPECT_EQ(board.get<rt::VectorLayer>("sp", item).segments().size(), 1u);
        }
    }
}

}  // namespace
}  // namespace course
