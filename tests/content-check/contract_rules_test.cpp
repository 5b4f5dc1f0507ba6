// The rules that contracts are written with.
#include "tests/content-check/sample_page.h"

namespace check {
namespace {

using ContractRules = SamplePage;

// What a rule is run with, and the whole list of errors it must give, in order; an empty list
// means that the page passes.
struct Case {
    std::function<void(Page&)> rules;
    Strings errors;
};

TEST_F(ContractRules, OnTheTimeline) {
    // Makes a root of four frames, three in scene "one" and one in "two". A key holds until the
    // next in its layer or the end: a1 is there throughout and moves on frame 3, a2 turns from a
    // Piece into a Bare on frame 3, and "flat" shows on frame 2 alone.
    writePage(R"({"keys": [{"frame": 1, "place": [{"symbol": "Piece", "name": "a1"}]},
                           {"frame": 3, "place": [{"symbol": "Piece", "name": "a1", "x": 9}]}]},
                 {"keys": [{"frame": 1, "place": [{"symbol": "Piece", "name": "a2"}]},
                           {"frame": 3, "place": [{"symbol": "Bare", "name": "a2"}]}]},
                 {"keys": [{"frame": 2, "frames": 1, "place": [{"symbol": "Square", "name": "flat"},
                                                               {"symbol": "Button", "name": "title"}]}]})",
              R"({"root": {"scenes": [{"name": "one", "frames": 3}, {"name": "two", "frames": 1}],
                           "labels": {"go": 2, "next": 3}}})");
    // The errors follow from that layout. Moving a1 keeps it one instance, but the new symbol
    // makes a2 another one, without the text field from frame 3 on. Frames are given as ranges, so
    // "flat" is missing on "1, 3..4".
    const Case cases[] = {
        {[](Page& p) { requireNumbered(p, "a", 1, 2, Kind::Clip, kAllFrames); }, {}},
        {[](Page& p) { requireNumbered(p, "a", 2, 3, Kind::Button); },
         {"a2: expected a button, found a clip on frame 1", R"(a3: missing: expected a button named "a3" on frame 1)"}},
        {[](Page& p) { requireInstance(p, "flat", Kind::Any, kAllFrames); },
         {R"(flat: missing: expected an instance named "flat" on frame 1, 3..4)"}},
        {[](Page& p) {
             // Asks from frame 5 on, past the end of the four frames: the error names that frame,
             // where an empty range would have passed unnoticed.
             requireInstance(p, "a1", Kind::Any, {5, kLastFrame});
         },
         {R"(a1: missing: expected an instance named "a1" on frame 5)"}},
        {[](Page& p) { requireInstance(p, "title", Kind::Button, kAllFrames); },
         {R"(title: "title" is placed more than once on frame 2)"}},
        {[](Page& p) { requireInstance(p, "a2/txt", Kind::Text, kAllFrames); },
         {R"(a2/txt: missing: expected a text field named "txt" on frame 3..4)"}},
        {[](Page& p) { requireInstance(p, "flat/txt", Kind::Text, {2}); },
         {R"(flat/txt: "flat" is not a clip on frame 2)"}},
        {[](Page& p) { requireAbsent(p, "flat"); }, {"flat: must not be placed on frame 2"}},
        {[](Page& p) { requireSameInstance(p, "a1", kAllFrames); }, {}},
        {[](Page& p) { requireSameInstance(p, "a2", kAllFrames); },
         {"a2: placed anew on frame 3: it must stay one instance (same layer, same symbol, no gap)"}},
        {[](Page& p) { requireFrames(p, 3); }, {"/root/frames: expected 3 frames, found 4"}},
        {[](Page& p) { requireFramesAtLeast(p, 4); }, {}},
        {[](Page& p) {
             // Labels must come in the order given. "next" is on frame 3 and "go" on frame 2, so
             // "go" is out of order, and "end" does not exist.
             requireLabels(p, {"next", "go", "end"});
         },
         {"/root/labels/go: on frame 2, expected after frame 3", R"(/root/labels: missing label "end")"}},
        {[](Page& p) { requireScenes(p, {"one"}); }, {R"(/root/scenes: expected "one", found "one", "two")"}},
        {[](Page& p) { requireSound(p, "sond"); }, {"/sounds/sond: missing sound"}},
    };
    for (const Case& c : cases) EXPECT_EQ(errorsOf(c.rules), c.errors);
}

TEST_F(ContractRules, OnWhereThingsLie) {
    // The first three pieces lie on one diagonal, so the line from a1 to a3 runs through a2. a4 is
    // 70 to the right of a2 and 20 above it: a piece of plain width snapped onto a2 clears it, one
    // stretched by 1.25 does not. The square in "pen" is shifted by 2, which leaves the origin
    // bare.
    writePage(place(R"({"symbol": "Bare", "name": "a1", "x": 100, "y": 100},
                       {"symbol": "Bare", "name": "a2", "x": 300, "y": 300},
                       {"symbol": "Bare", "name": "a3", "x": 500, "y": 500},
                       {"symbol": "Bare", "name": "a4", "x": 370, "y": 280},
                       {"symbol": "Bare", "name": "wide", "x": 50, "y": 100, "scaleX": 1.25},
                       {"clip": {"layers": [{"place": [{"symbol": "Square", "x": 2}]}]}, "name": "pen"})"));
    // The lists may hold the very pieces under test: a piece does not count as touching itself,
    // and the two ends of a line do not count as crossing it.
    const Case cases[] = {
        {[](Page& p) { requireApart(p, p.numbered("a", 1, 4), p.numbered("a", 1, 4)); }, {}},
        {[](Page& p) { requireApart(p, {p.get("wide")}, p.numbered("a", 1, 4)); }, {"wide: touches a1"}},
        {[](Page& p) { requireClearLine(p, p.get("a1"), p.get("a3"), p.numbered("a", 1, 4)); },
         {"a1: its line to a3 crosses a2"}},
        {[](Page& p) { requireClearLine(p, p.get("a1"), p.get("a2"), p.numbered("a", 1, 4)); }, {}},
        {[](Page& p) { requireCleanSnaps(p, {p.get("a1")}, p.numbered("a", 2, 4)); }, {}},
        {[](Page& p) { requireCleanSnaps(p, {p.get("wide")}, p.numbered("a", 2, 4)); },
         {"a2: a piece snapped onto it touches a4"}},
        {[](Page& p) { requireFreeOrigin(p, p.get("pen")); }, {}},
        {[](Page& p) { requireFreeOrigin(p, p.get("a1")); }, {"a1: its drawing covers its origin"}},
    };
    for (const Case& c : cases) EXPECT_EQ(errorsOf(c.rules), c.errors);
}

TEST_F(ContractRules, SeeWhatAnItemShowsAndSaysThroughAnImportWhoseNamesThePageReuses) {
    content.write("horse.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
    // The library names this file as its sound "word", so a copy must lie beside it under that
    // name.
    std::filesystem::copy_file(content.dir() / "sound.ogg", content.dir() / "ma3.ogg");
    // Card places the symbol that the library itself calls "Button", not one of the same name on
    // the page. Its text "7" is hidden, to tell what an item holds from what it shows.
    content.write("lib.json", R"({"format": "pinyin-library/1", "sounds": {"word": "ma3.ogg"}, "symbols": {
        "Button": {"button": {"up": [{"picture": "horse.svg"}, {"text": {"text": "mǎ"}}], "sounds": {"down": "word"}}},
        "Card": {"clip": {"layers": [{"place": [{"symbol": "Button"},
                                                {"text": {"text": "7"}, "name": "txt", "visible": false}]}]}}}})");
    writePage(place(R"({"symbol": "Card", "name": "a1"})"), R"({"imports": ["lib.json"]})");
    // The checks run inside the rule while the page is at hand; the errors it returns are not
    // looked at.
    errorsOf([](Page& page) {
        const Instance card = page.get("a", 1);
        // The hidden "7" is left out here, though its field can still be read by name below.
        EXPECT_EQ(card.texts(), Strings{"mǎ"});
        EXPECT_EQ(card.pictures(), Strings{"horse"});
        // Gives the name of the sound file, not the name "word" that the library uses for it.
        EXPECT_EQ(card.sounds(), Strings{"ma3"});
        EXPECT_EQ(card.get("txt").text(), "7");
        EXPECT_FALSE(card.get("txt").shown());
    });
}

TEST_F(ContractRules, AContractReadsItsRowAndEndsAtWhatIsMissing) {
    struct Row {
        int lesson, game, items;
    };
    // A variant is looked up as lesson and game written together: "181" finds lesson 18, game 1,
    // with three items.
    static constexpr Row kRows[] = {{10, 1, 1}, {18, 1, 3}};
    // The second contract is for another family, so its error must be absent from every list
    // below.
    const Contracts contracts{{"", [](Page& page) { page.numbered("a", 1, page.row(kRows).items); }},
                              {"another", [](Page& page) { page.error("", "not its page"); }}};
    // The page holds a1 alone. One item is enough for "101"; "181" wants three and stops at a2, so
    // a3 is not reported as well; "182" has no row and ends before any item is looked up.
    const std::pair<std::string, Strings> cases[] = {
        {"101", {}}, {"181", {"a2: missing"}}, {"182", {"/variant: the family has no row 182"}}};
    for (const auto& [variant, expected] : cases) {
        writePage(place(R"({"symbol": "Bare", "name": "a1"})"), R"({"variant": )" + variant + "}");
        EXPECT_EQ(errors(contracts), expected);
    }
}

}  // namespace
}  // namespace check
