/*
 * Drives the "si" page of the lessons by clicks and frame steps, and compares playhead, sounds and
 * screen with what kRows and kSoundButtons hold. An opened page plays up to its hub frame, where
 * the a and b buttons start segments. _xia leads on to three questions, where the a buttons give
 * answers; _shang returns to frame 1 and _back leaves for the caidan page. Clicks act at once
 * while playing time comes from step, so the order of the two decides which sounds get cut.
 */
#include <map>

#include "presentations/si/rows.h"
#include "tests/support/page.h"

namespace course::si {
namespace {

using State = testing_player::Play::State;
using States = std::vector<State>;

constexpr int kLongEnough = 20 * 24;  // for the tune to play four times, were it to go on

// Takes at most totalFrames steps, so a timeline that never stops ends the loop instead of hanging
// the test; callers then check the frame reached.
void playOut(Page& page) {
    for (int left = page.root().totalFrames(); left > 0 && page.root().isPlaying(); --left) page.step();
}

// _xia alone shows question 1, so question 3 takes _xia and two clicks on _next_btn.
void showQuestion(Page& page, int question) {
    page.click("_xia");
    for (int shown = 1; shown < question; ++shown) page.click("_next_btn");
}

// Of the plays of a library sound, in the order they started.
States statesOf(const Page& page, const std::string& name) {
    States states;
    for (const auto& play : page.plays())
        if (play.name == name) states.push_back(play.state);
    return states;
}

Strings speaking(Page& page) {
    Strings speech;
    for (const auto& channel : page.mixer().playingChannels())
        if (channel->sound().speech) speech.push_back(channel->sound().name);
    return speech;
}

// What the four answer buttons chime, as "x" for wrong and "v" for right.
std::string verdicts(Page& page) {
    // Sounds are emptied before each click, so a letter stands for a sound of that click alone. A
    // silent button adds no letter and a double chime adds two; a match with onlyRight therefore
    // also proves one sound per button.
    std::string heard;
    for (int k = 1; k <= kChoices; ++k) {
        page.takeSounds();
        page.click("a", k);
        for (const auto& sound : page.takeSounds()) heard += sound == "dui" ? 'v' : sound == "cuo" ? 'x' : '?';
        page.step();
    }
    return heard;
}

// The key counts from 1: with four choices, onlyRight(3) is "xxvx".
std::string onlyRight(int key) {
    return std::string(kChoices, 'x').replace(key - 1, 1, "v");
}

// Every lesson that has the module, with the row it runs.
std::map<int, const Row*> lessons() {
    // The pointers lead into kRows itself. Lesson 25 runs the row of lesson 33, and at() throws
    // should that row be gone.
    std::map<int, const Row*> rows;
    for (const Row& row : kRows) rows[row.lesson] = &row;
    rows[25] = rows.at(33);
    return rows;
}

TEST(LookAndChoose, EitherButtonOfAPairPlaysItsSegmentToTheEndAndReturnsToTheHub) {
    for (const auto& [lesson, row] : lessons()) {
        Page page(lesson, "si");
        playOut(page);
        ASSERT_EQ(page.root().currentFrame(), row->hub) << lesson;
        for (const char* set : {"a", "b"}) {
            for (int k = 1; k <= kChoices; ++k) {
                SCOPED_TRACE(testing::Message() << "lesson " << lesson << ' ' << set << k);
                page.click(set, k);
                const int start = page.root().currentFrame();
                EXPECT_EQ(start, page.root().timeline().labelFrame(kSegmentLabels[k - 1]));
                // Stops one frame short of the segment's end, still playing, so that the single
                // step after it must make the return to the hub.
                page.step(row->ends[k - 1] - 1 - start);
                EXPECT_TRUE(page.root().isPlaying());
                page.step();
                EXPECT_EQ(page.root().currentFrame(), row->hub);
                EXPECT_FALSE(page.root().isPlaying());
            }
        }
    }
}

TEST(LookAndChoose, AClickDuringASegmentStartsAnotherAndTheStopFrameGuardsTheQuestions) {
    Page page(2, "si");
    playOut(page);
    page.click("a1");
    page.step(8);
    page.click("b3");
    EXPECT_EQ(page.root().currentFrame(), page.root().timeline().labelFrame("next02"));

    // Starts behind the segments: play has to halt at 174, 21 frames on, and not run into the
    // questions.
    page.root().gotoAndPlay(153);
    playOut(page);
    EXPECT_EQ(page.root().currentFrame(), 174);
}

TEST(LookAndChoose, EachQuestionIsAskedAloudAndJudgedByItsKeyOnTheWayThereAndBack) {
    for (const auto& [lesson, row] : lessons()) {
        Page page(lesson, "si");
        // Goes forward to the third question and back to the first, so the first two are judged on
        // both ways. The third lies one frame after the second, and its right answer is button 1
        // in every lesson.
        const struct {
            const char* button;
            int frame, key;
        } steps[] = {{"_xia", row->q1, row->k2},
                     {"_next_btn", row->q2(), row->k3},
                     {"_next_btn", row->q2() + 1, 1},
                     {"_prev_btn", row->q2(), row->k3},
                     {"_prev_btn", row->q1, row->k2}};
        for (const auto& [button, frame, key] : steps) {
            SCOPED_TRACE(testing::Message() << "lesson " << lesson << ", frame " << frame);
            page.click(button);
            const Strings question = speaking(page);
            EXPECT_EQ(question.size(), 1u);
            EXPECT_EQ(verdicts(page), onlyRight(key));
            EXPECT_EQ(page.root().currentFrame(), frame);

            // With all sounds ended, whatever speaks next comes from the click on the title, which
            // must repeat the question.
            page.finishSounds();
            page.click("title");
            EXPECT_EQ(speaking(page), question);
        }
    }
}

TEST(LookAndChoose, TheTunePlaysTwiceButOnceAfterXia) {
    constexpr State cut = State::Stopped, whole = State::Completed;
    // States are listed in starting order. No step falls between the clicks, so each click that
    // changes the scene cuts a tune still in its first play; "a1", "a2" and "prompt" leave it
    // alone. The last scene decides how many whole plays follow: one after _xia, two otherwise.
    const std::pair<Strings, States> cases[] = {
        {{}, {whole, whole}},
        {{"_xia"}, {cut, whole}},
        {{"_xia", "a1", "a2", "prompt"}, {cut, whole}},
        {{"_xia", "_next_btn"}, {cut, cut, whole, whole}},
        {{"_xia", "_next_btn", "_prev_btn"}, {cut, cut, cut, whole, whole}},
        {{"_xia", "_shang"}, {cut, cut, whole, whole}},
        {{"_xia", "_shang", "_xia"}, {cut, cut, cut, whole}},
    };
    for (const auto& [clicks, plays] : cases) {
        Page page(15, "si");
        for (const auto& name : clicks) page.click(name);
        page.step(kLongEnough);
        EXPECT_EQ(statesOf(page, "sond"), plays) << testing::PrintToString(clicks);
    }
}

TEST(LookAndChoose, XiaStopsTheTunesSecondPlayToo) {
    Page page(15, "si");
    // Ends the first play, which makes the second begin; that one is what _xia has to stop.
    page.finishSounds();
    page.click("_xia");
    page.step(kLongEnough);
    EXPECT_EQ(statesOf(page, "sond"), (States{State::Completed, State::Stopped, State::Completed}));
}

TEST(LookAndChoose, LeavingAQuestionSilencesItsFeedback) {
    for (const char* button : {"_next_btn", "_prev_btn", "_shang"}) {
        Page page(10, "si");
        showQuestion(page, 2);
        // Button 4 is right here and chimes "dui". Without a step before leaving, the chime is
        // still sounding and must end as Stopped.
        page.click("a4");
        page.click(button);
        EXPECT_EQ(statesOf(page, "dui"), States{State::Stopped}) << button;
    }
}

TEST(LookAndChoose, ASoundButtonStartsItsClipAnewAndLeavesTheTuneAlone) {
    for (const SoundButton& sound : kSoundButtons) {
        SCOPED_TRACE(testing::Message() << "lesson " << sound.lesson << ' ' << sound.button);
        Page page(sound.lesson, "si");
        showQuestion(page, sound.question);
        const States tune = statesOf(page, "sond");
        for (int click = 0; click < 2; ++click) {
            // Moves the clip on from where the last click left it, so finding frame 2 again shows
            // a restart.
            page.step(4);
            page.takeSounds();
            page.click(sound.button);
            EXPECT_EQ(page.clip(sound.clip).currentFrame(), 2);
            EXPECT_EQ(page.takeSounds().size(), 1u);
        }
        EXPECT_EQ(statesOf(page, "sond"), tune);
    }
}

TEST(LookAndChoose, ShangStartsOverAndBackLeavesFromEveryScene) {
    for (int question = 1; question <= 3; ++question) {
        SCOPED_TRACE(question);
        Page page(7, "si");
        showQuestion(page, question);
        page.click("_shang");
        EXPECT_EQ(page.root().currentFrame(), 1);
        playOut(page);
        page.click("a2");
        EXPECT_EQ(page.root().currentFrame(), page.root().timeline().labelFrame("next01"));

        // Leaves while the segment started by a2 is still playing, so _xia is also tried away from
        // the hub.
        showQuestion(page, question);
        page.click("_back");
        EXPECT_EQ(page.onScreen(), lessonPath(7, "caidan"));
    }
    Page page(7, "si");
    page.click("_back");
    EXPECT_EQ(page.onScreen(), lessonPath(7, "caidan"));
}

}  // namespace
}  // namespace course::si
