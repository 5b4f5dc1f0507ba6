// The rules of every page, each on a page that breaks it and on the nearest one that does not.
#include "tests/content-check/sample_page.h"
#include "tools/check_content/control_rules.h"

namespace check {
namespace {

class PageRules : public SamplePage {
protected:
    struct Case {
        std::string layers;
        Strings errors;
        std::string changes = "{}";
    };
    // Each case rewrites page.json from the sample, so nothing carries over from the one before.
    // The whole error list is compared: an unexpected extra error fails the case, and an empty
    // list means that the page passes every rule.
    void expectAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            writePage(c.layers, c.changes);
            EXPECT_EQ(errors(), c.errors) << c.layers << c.changes;
        }
    }

    // That many controls, the title plate among them; `b` is 56 x 56.
    static std::string crowd(int controls) {
        std::string items = R"({"symbol": "Button", "name": "b", "y": 100, "scale": 0.875})";
        // Starts at 2 because the title and `b` already count: crowd(16) adds 14 buttons. At 70
        // apart and 64 wide, none of them covers another.
        for (int i = 2; i < controls; ++i)
            items += R"(, {"symbol": "Button", "y": 200, "x": )" + std::to_string(i * 70) + "}";
        return place(items);
    }
};

TEST_F(PageRules, Controls) {
    // 1216 + 64 = 1280 and 656 + 64 = 720 still fit the stage, while 660 + 64 = 724 does not. 56 x
    // 56 is too small among 16 controls but passes among 17. The size comes from the hit state,
    // here 64 x 32, not from the larger square that shows. A Bare right over the button leaves it
    // no point on top; moved by 20, it leaves a strip. Hidden buttons and those with the mouse off
    // may lie off the stage.
    expectAll({
        {place(R"({"symbol": "Button", "name": "b", "x": 1216, "y": 656})"), {}},
        {place(R"({"symbol": "Button", "name": "b", "y": 660})"), {"b: leaves the stage on frame 1"}},
        {place(R"({"symbol": "Button", "x": 1010, "y": 50})"),
         {"Button at 1010, 50: touches the window buttons on frame 1"}},
        {crowd(16), {"b: is 56 x 56, less than 64 each way on frame 1"}},
        {crowd(17), {}},
        {place(R"({"name": "b", "button": {"up": [{"symbol": "Square"}], "over": [{"symbol": "Bare"}],
                   "down": [{"symbol": "Piece"}], "hit": [{"symbol": "Square", "scaleY": 0.5}]}})"),
         {"b: is 64 x 32, less than 64 each way on frame 1"}},
        {place(R"({"symbol": "Button", "name": "b"}, {"symbol": "Bare"})"), {"b: is topmost nowhere on frame 1"}},
        {place(R"({"symbol": "Button", "name": "b"}, {"symbol": "Bare", "x": 20})"), {}},
        {place(R"({"symbol": "Button", "x": -99, "visible": false}, {"symbol": "Button", "x": -99, "mouse": false})"),
         {}},
    });
}

TEST_F(PageRules, ControlsAreCheckedWhereverThePageRestsAndOnlyThere) {
    const std::string offStage =
        R"({"keys": [{"frame": 5, "frames": 1, "place": [{"symbol": "Button", "name": "b", "x": -9}]}]})";
    // The button is there on frame 5 alone. A page that stops only on 9 just passes through that
    // frame, so nothing is reported; a stop on 5 makes it count. The last page has no stop, and
    // frame 5 counts as the first of its second scene, after the 4 frames of the first.
    expectAll({
        {offStage, {}, R"({"root": {"frames": 9, "actions": {"9": "stop"}}})"},
        {offStage,
         {"b: leaves the stage on frame 5"},
         R"({"root": {"frames": 9, "actions": {"2": "stop", "5": "stop"}}})"},
        {offStage,
         {"b: leaves the stage on frame 5"},
         R"({"root": {"scenes": [{"name": "one", "frames": 4}, {"name": "two", "frames": 5}]}})"},
    });
}

TEST_F(PageRules, AButtonShowsHoverAndPress) {
    // The arguments are further fields of the Square in each state, so an empty string leaves that
    // state looking like `up`.
    const auto button = [](const std::string& over, const std::string& down) {
        return R"({"name": "b", "button": {"up": [{"symbol": "Square"}], "over": [{"symbol": "Square")" + over +
               R"(}], "down": [{"symbol": "Square")" + down + "}]}}";
    };
    const std::string larger = R"(, "scale": 1.1)", paler = R"(, "alpha": 0.5)";
    const Strings noPress{"b: does not change when pressed on frame 1"};
    // A scale of 1.001 turns 64 into 64.064, too little to count as a change. The pressed look
    // must differ from the hover look and not just from `up`, so larger in both is reported.
    expectAll({
        {place(button(larger, paler)), {}},
        {place(button(R"(, "scale": 1.001)", paler)), {"b: does not change under the pointer on frame 1"}},
        {place(button(larger, "")), noPress},
        {place(button(larger, larger)), noPress},
        {place(R"({"name": "item", "clip": {"layers": [)" + place(button(larger, "")) + "]}}"),
         {"item/b: does not change when pressed on frame 1"}},
    });
}

TEST_F(PageRules, FeedbackKeepsOutOfTheWay) {
    // `first` is the frame where the square appears, and `frames` is the length of the clip, which
    // stops on frame 1. Starting on 2 keeps frame 1 empty, so the star is unseen both before it
    // plays and once it comes round. Starting on 1 breaks both rules.
    const struct {
        int first, frames;
        bool mouse;
        Strings errors;
    } cases[] = {
        {2, 24, false, {}},
        {2, 24, true, {"star: takes pointer input"}},
        {2, 30, false, {"star: has not gone after a second"}},
        {1, 24, false, {"star: does not wait unseen on its frame 1", "star: has not gone after a second"}},
    };
    for (const auto& c : cases) {
        auto star = nlohmann::json::parse(R"({"name": "star", "x": 200, "y": 200, "clip": {"actions": {"1": "stop"},
            "layers": [{"keys": [{"place": [{"symbol": "Square", "x": -32, "y": -32}]}]}]}})");
        star["mouse"] = c.mouse;
        star["clip"]["frames"] = c.frames;
        star["clip"]["layers"][0]["keys"][0]["frame"] = c.first;
        writePage(place(star.dump()));
        EXPECT_EQ(errorsOf([](Page& page) { requireFeedback(page, "star"); }), c.errors) << star;
    }
}

TEST_F(PageRules, APieceMayLieUnderItsLikeButNotUnderAnother) {
    // a2 lies exactly on a1, and a4 exactly on a3. Piece and Bare show the same square, but only
    // Piece has the hidden `txt` child, so a4 does not pass for the like of a3.
    writePage(place(R"({"symbol": "Piece", "name": "a1"}, {"symbol": "Piece", "name": "a2"},
                       {"symbol": "Piece", "name": "a3", "x": 100}, {"symbol": "Bare", "name": "a4", "x": 100})"));
    const auto asPieces = [](Page& page) {
        for (const Instance& piece : page.numbered("a", 1, 4))
            piece.object().listeners().add(rt::EventType::Press, [](rt::Event&) {});
        checkControls(page, "");
    };
    EXPECT_EQ(errorsOf(asPieces), Strings{"a3: is topmost nowhere"});
}

TEST_F(PageRules, Texts) {
    const auto text = [](const std::string& fields, const std::string& at = R"("x": 300, "y": 300)") {
        return R"({"text": {"size": 60, )" + fields + "}, " + at + "}";
    };
    const std::string ma = R"("text": "mǎ", "baseline": true)";
    const std::string slidesIn = R"({"keys": [{"frame": 1, "tween": "linear", "place": [{"symbol": "Key", "x": -40}]},
                                              {"frame": 20, "place": [{"symbol": "Key", "x": 40}]}]})";
    // 马 passes in Kai but is reported without it, even where it appears only in a button's pressed
    // state. With its baseline at 719 the text stays above the bottom edge at 720; at 730 it does
    // not. A key may slide across the edge, but one standing at -9 on frames 4 and 5 is reported.
    expectAll({
        {place(text(ma + R"(, "width": 100, "align": "center")")), {}},
        {place(text(ma + R"(, "width": 60, "align": "center")")), {R"(text "mǎ": overflows its box)"}},
        {place(text(R"("text": "mǎ mǎ", "width": 100, "height": 100)")), {R"(text "mǎ mǎ": overflows its box)"}},
        {place(text(R"("text": "马", "baseline": true, "font": "Kai")")), {}},
        {place(R"({"name": "b", "button": {"up": [{"symbol": "Square"}], "over": [{"symbol": "Bare"}], "down": [)" +
               text(R"("text": "马", "baseline": true)") + "]}}"),
         {R"(text "马": its font has no 马)"}},
        {place(text(ma, R"("y": 719)")), {}},
        {place(text(ma, R"("y": 730)")), {R"(text "mǎ": is cut by the stage's edge)"}},
        {slidesIn, {}},
        {R"({"keys": [{"frame": 4, "frames": 2, "place": [{"symbol": "Key", "x": -9}]}]})",
         {R"(text "2": is cut by the stage's edge)"},
         R"({"root": {"frames": 9}})"},
    });
}

TEST_F(PageRules, TheTask) {
    const auto titleSaying = [](const std::string& sound) {
        return R"({"symbols": {"Title": {"button": {"sounds": {"down": ")" + sound + R"("}}}}})";
    };
    // No layers are added; each fault comes from the merged changes. The chime is not marked as
    // speech, so it says nothing. An Opening of 30 frames loops and plays its first frame's sound
    // again, hence 2 times. In the 200-frame root the task sits on the root's own frame 1, so each
    // loop repeats it, and the null removes Opening's copy. New root layers replace the whole
    // array, title included. The last page gives the title's name to a silent button on frame 60,
    // where it is checked afresh.
    expectAll({
        {"", {"says nothing as it opens"}, R"({"symbols": {"Opening": {"clip": {"sounds": {"1": "chime"}}}}})"},
        {"", {"title: says nothing when pressed"}, titleSaying("chime")},
        {"", {"title: says word, which the page says 0 times as it opens"}, titleSaying("word")},
        {"",
         {"title: says task, which the page says 2 times as it opens"},
         R"({"symbols": {"Opening": {"clip": {"frames": 30}}}})"},
        {"", {}, R"({"root": {"frames": 200}})"},
        {"",
         {"says its task again each time it starts over"},
         R"({"root": {"frames": 200, "sounds": {"1": "task"}}, "symbols": {"Opening": {"clip": {"sounds": null}}}})"},
        {"", {"title: missing"}, R"({"root": {"layers": [{"place": [{"symbol": "Opening"}]}]}})"},
        {"",
         {"title: says nothing when pressed on frame 60"},
         R"({"root": {"actions": {"60": "stop"}, "layers": [{"place": [{"symbol": "Opening"}]}, {"keys": [
             {"frame": 1, "place": [{"symbol": "Title", "name": "title"}]},
             {"frame": 60, "place": [{"symbol": "Button", "name": "title"}]}]}]}})"},
    });
}

TEST_F(PageRules, AFileIsUsedWhenAPagePlacesItOrCodePlaysIt) {
    for (const char* picture : {"placed.svg", "named.svg"})
        content.write(picture, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
    std::filesystem::copy_file(content.dir() / "sound.ogg", content.dir() / "tune.ogg");
    // Spare is placed nowhere, and declaring a sound does not play it, so both files start out
    // unused.
    writePage(place(R"({"picture": "placed.svg"})"),
              R"({"sounds": {"sond": "tune.ogg"}, "symbols": {"Spare": {"picture": "named.svg"}}})");
    EXPECT_EQ(errors(), (Strings{"named.svg: no page uses it", "tune.ogg: no page uses it"}));
    // A contract that requires `sond` stands for code that plays it, which clears tune.ogg. With a
    // filter, as below, unused files are not reported.
    EXPECT_EQ(errors({{"", [](Page& page) { requireSound(page, "sond"); }}}), Strings{"named.svg: no page uses it"});
    EXPECT_EQ(errors({}, {"page"}), Strings{});
}

}  // namespace
}  // namespace check
