// The preview's protocol.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/scratch_content.h"
#include "tools/preview/session.h"

namespace preview {
namespace {

using nlohmann::json;

// Writes a small page of its own and talks to a Session line by line, as a user of the preview
// would.
class Preview : public ::testing::Test {
protected:
    Preview() {
        // The root has 2 + 3 = 5 frames and stops at 4, the second frame of "second". Sound "one"
        // starts with frame 1, "two" when a button goes down. The card shares its position with
        // the button "covered" and lies above it, while "free" sits uncovered at the origin.
        content.write("page.json", R"({"format": "pinyin-module/1", "sounds": {"one": "sound.ogg", "two": "sound.ogg"},
            "symbols": {
                "Square": {"shape": [{"rect": [0, 0, 100, 50]}]},
                "Button": {"button": {"up": [{"symbol": "Square"}], "sounds": {"down": "two"}}},
                "Card": {"clip": {"layers": [{"place": [{"symbol": "Square"},
                    {"text": {"text": "mǎ", "width": 20, "height": 20}, "name": "txt", "x": 5, "visible": false}]}]}}},
            "root": {"scenes": [{"name": "first", "frames": 2}, {"name": "second", "frames": 3}],
                     "actions": {"4": "stop"}, "sounds": {"1": "one"},
                     "layers": [{"place": [{"symbol": "Button", "name": "covered", "x": 200, "y": 300},
                                           {"symbol": "Card", "name": "card", "x": 200, "y": 300, "alpha": 0.5},
                                           {"symbol": "Square", "y": 600},
                                           {"symbol": "Button", "name": "free"}]}]}})");
    }
    // An answer that is not JSON makes parse throw, so each call also checks the form of the
    // reply.
    json ask(const std::string& line) { return json::parse(session.answer(line)); }

    // Must stay declared before session, which is built from its folder.
    test_support::ScratchContent content;
    Session session{content.dir()};
};

TEST_F(Preview, GetDescribesTheRootAndInstancesAsFramesPass) {
    ask("open page");
    // The box gives left, top, right and bottom on the stage: the 100 by 50 square placed at 200,
    // 300 ends at 300, 350. The scene is that of the card's own timeline, which names none, and an
    // unnamed child is listed as "".
    EXPECT_EQ(ask("get card"), json::parse(R"({"module": "page", "frame": 1, "playing": true, "scene": "Scene 1",
        "x": 200, "y": 300, "box": [200, 300, 300, 350], "visible": true, "alpha": 0.5, "glow": false, "text": null,
        "lines": 0, "children": ["", "txt"]})"));
    // Hidden pieces are described too. The text's x of 5 counts from the card, its box from the
    // stage: 200 + 5 = 205, and 20 wide makes 225.
    const json key = ask("get card/txt");
    EXPECT_EQ(key["text"], "mǎ");
    EXPECT_EQ(key["visible"], false);
    EXPECT_EQ(key["box"], json({205, 300, 225, 320}));

    EXPECT_EQ(ask("get")["frame"], 1);
    // More steps than the root has frames; the stop at 4 must hold it there.
    ask("step 9");
    const json root = ask("get");
    EXPECT_EQ(root["frame"], 4);
    EXPECT_EQ(root["playing"], false);
    EXPECT_EQ(root["scene"], "second");
    EXPECT_EQ(root["children"], json({"covered", "card", "", "free"}));
    ask("open page");
    EXPECT_EQ(ask("get")["frame"], 1);
}

TEST_F(Preview, SoundsAreThoseStartedSinceLastAsked) {
    ask("open page");
    ask("click free");
    EXPECT_EQ(ask("sounds")["sounds"], json({"one", "two"}));
    EXPECT_EQ(ask("sounds")["sounds"], json::array());
    // Spells out a click by hand. The point lies within "free", which covers 0 to 100 by 0 to 50,
    // and a fraction is a valid coordinate. The release adds no sound.
    for (const char* command : {"move 10.5 10", "press", "release"}) ask(command);
    EXPECT_EQ(ask("sounds")["sounds"], json({"two"}));
}

TEST_F(Preview, WhatCannotBeDoneIsAnsweredWithAnErrorAndChangesNothing) {
    EXPECT_TRUE(ask("get").contains("error"));
    content.write("broken.json", "{");
    ask("open page");
    // Covers missing, surplus and malformed arguments, a path that climbs out of the folder, a
    // button hidden under the card and a child that does not exist. The byte \xff is not valid
    // UTF-8, yet the reply to it must still parse as JSON.
    for (const char* line : {"", "dance", "open", "open nowhere", "open broken", "open ../page", "step", "step -1",
                             "step 1.5", "step 1 2", "move 1", "move nan 1", "press hard", "click covered",
                             "click card/none", "drag card 1", "get \xff", "shot /no/such/folder/a.png"})
        EXPECT_TRUE(ask(line).contains("error")) << line;
    const json root = ask("get");
    EXPECT_EQ(root["module"], "page");
    EXPECT_EQ(root["frame"], 1);
}

TEST_F(Preview, ADragBringsTheOriginToThePointWhereverThePieceWasGripped) {
    course::CoursePlayer page(content.dir(), "page");
    rt::DisplayObject& card = page.get("card");
    card.listeners().add(rt::EventType::Press, [&](rt::Event&) { page.stage().pointer().startDrag(card); });
    card.listeners().add(rt::EventType::Release, [&](rt::Event&) { page.stage().pointer().stopDrag(); });
    page.drag(card, {640, 100});
    // Comes after the release, so the card must stay put; had the drag not ended, it would follow
    // to the corner.
    page.moveTo({0, 0});
    EXPECT_NEAR(card.x(), 640, 1e-6);
    EXPECT_NEAR(card.y(), 100, 1e-6);
}

TEST_F(Preview, ASoundEndsWhenItsLengthHasPassed) {
    course::CoursePlayer page(content.dir(), "page");
    const auto channel = page.stage().mixer().playingChannels().at(0);
    // The cast drops the fraction, so the checks keep a frame's distance on either side. A sound
    // of 1.03 seconds gives 24.72, hence 24: after 23 steps it still plays, after 25 it is over.
    const int frames = static_cast<int>(channel->sound().seconds * 24);
    page.step(frames - 1);
    EXPECT_TRUE(channel->playing());
    page.step(2);
    EXPECT_FALSE(channel->playing());
}

TEST(PreviewOfTheCourse, AnOpenedPageLeadsOnUnderItsHost) {
    Session session(PINYIN_CONTENT_DIR);
    // Ignores the reply to the command and asks where the session stands, so the expectations
    // below build on each other and their order matters.
    const auto moduleAfter = [&session](const std::string& line) {
        session.answer(line);
        return json::parse(session.answer("get"))["module"];
    };
    EXPECT_EQ(moduleAfter("open start"), "face");
    EXPECT_EQ(moduleAfter("open Menu/lession13/caidan"), "Menu/lession13/caidan");
    EXPECT_EQ(moduleAfter("click _back"), "menu");
    EXPECT_EQ(moduleAfter("click a21"), "Menu/lession21/caidan");
}

TEST(PreviewOfTheCourse, GetTellsOfGlowsAndLines) {
    Session session(PINYIN_CONTENT_DIR);
    session.answer("open Menu/lession13/jy1");
    // The glow is read before the second click, the line count after both, and from the root
    // instead of a piece.
    session.answer("click mc1");
    EXPECT_EQ(json::parse(session.answer("get mc1"))["glow"], true);
    session.answer("click nc1");
    EXPECT_EQ(json::parse(session.answer("get"))["lines"], 1);
}

TEST_F(Preview, TheLessonOfThePathIsTheOneItsButtonsLoadFrom) {
    // Each card is 90 wide and they stand 100 apart, a1 at 100 up to a5 at 500, so none covers
    // another and a click reaches the one named.
    std::string clips = R"({"symbol": "Card", "name": "_back"})";
    for (const std::string n : {"1", "2", "3", "4", "5"})
        clips += R"(, {"symbol": "Card", "name": "a)" + n + R"(", "x": )" + n + "00}";
    content.write("Menu/lession7/caidan.json", R"({"format": "pinyin-module/1", "family": "caidan",
        "symbols": {"Card": {"clip": {"layers": [{"place": [{"shape": [{"rect": [0, 0, 90, 90]}]}]}]}}},
        "root": {"layers": [{"place": [)" + clips + "]}]}}");
    // The smallest module that loads. It exists for lesson 7 alone, so a5 arrives there only if
    // the lesson number is taken from the path of the open page.
    content.write("Menu/lession7/pin.json", R"({"format": "pinyin-module/1", "root": {"layers": []}})");
    ask("open Menu/lession7/caidan");
    ask("click a5");
    EXPECT_EQ(ask("get")["module"], "Menu/lession7/pin");
}

}  // namespace
}  // namespace preview
