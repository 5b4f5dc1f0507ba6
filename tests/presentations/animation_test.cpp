// The animations `kuai`, `pin` and lesson 1's `si`: their buttons, their stop frames and what they say.
#include <algorithm>

#include "host/module_host_api.h"
#include "presentations/pin/rows.h"
#include "tests/support/page.h"

namespace course {
namespace {

// Lies above the highest stop frame in kForms, 681, so that many steps carry each of these films
// to its stop.
constexpr int kLongerThanAnyFilm = 700;
// Counted in frames, 24 to the second.
constexpr int kTwoSeconds = 48;
// The film test opens both kuai and pin for each of these, so a lesson belongs here only if it has
// both modules.
constexpr int kMenuLessons[] = {1,  2,  3,  4,  6,  7,  8,  10, 11, 13, 14, 15, 16, 18, 19,
                                20, 21, 23, 24, 25, 27, 28, 29, 31, 32, 33, 35, 36, 37, 38};

struct Form {
    int lesson;
    std::string module;
    int stopFrame;
    // Where _repeat lands, which is frame 1 for pin but frame 2 for kuai and si.
    int replayFrame;
    // Instance names of the two buttons. Left empty for a film without them, which the pause test
    // then skips, so set both or neither.
    std::string play = {}, pause = {};
};

const Form kForms[] = {
    {.lesson = 2, .module = "pin", .stopFrame = 681, .replayFrame = 1, .play = "_play", .pause = "_pause"},
    {.lesson = 38, .module = "pin", .stopFrame = 352, .replayFrame = 1, .play = "_play", .pause = "_pause"},
    {.lesson = 1, .module = "kuai", .stopFrame = 543, .replayFrame = 2, .play = "play_btn", .pause = "stop_btn"},
    {.lesson = 10, .module = "kuai", .stopFrame = 86, .replayFrame = 2},
    {.lesson = 1, .module = "si", .stopFrame = 447, .replayFrame = 2},
};

using State = std::pair<int, bool>;
// Frame and playing flag are compared as one pair, so a film that stands on the right frame but
// still runs does not pass.
State stateOf(const rt::Clip& clip) {
    return {clip.currentFrame(), clip.isPlaying()};
}
State playingOn(int frame) {
    return {frame, true};
}
State stoppedOn(int frame) {
    return {frame, false};
}

// What was heard since the last call, without the buttons' clicks, parted by spaces.
std::string takeHeard(Page& page) {
    std::string heard;
    for (const auto& stem : page.takeSounds())
        if (stem != "click") heard += (heard.empty() ? "" : " ") + stem;
    return heard;
}

bool anythingPlays(const rt::DisplayObject& object) {
    const auto* clip = dynamic_cast<const rt::Clip*>(&object);
    // A clip with a single frame can count as playing although nothing in it moves, so it is left
    // out.
    if (clip && clip->isPlaying() && clip->totalFrames() > 1) return true;
    const auto* container = dynamic_cast<const rt::Container*>(&object);
    return container && std::ranges::any_of(container->children(), [](auto& child) { return anythingPlays(*child); });
}

// Plays the timeline to its stop, and holds the voice to a pace that a child can follow.
void expectSteadyVoice(Page& page, const rt::Clip& timeline) {
    using PlayState = testing_player::Play::State;
    // Plays begun before this call are not judged below, so a second timeline on the same page is
    // held to its own sounds only.
    const std::size_t earlier = page.plays().size();
    for (int silent = 0; timeline.isPlaying(); page.step()) {
        // Counts the frames in a row without any sound playing. One playing sound sets it back to
        // 0, and the 49th silent frame fails.
        silent = std::ranges::count(page.plays(), PlayState::Playing, &testing_player::Play::state) ? 0 : silent + 1;
        ASSERT_LE(silent, kTwoSeconds) << "silent up to frame " << timeline.currentFrame();
    }
    for (std::size_t i = earlier; i < page.plays().size(); ++i)
        EXPECT_NE(page.plays()[i].state, PlayState::Stopped) << page.plays()[i].stem << " is cut off";
}

TEST(Animation, StopsOnItsStopFrameAndSaysTheSameAtEveryReplay) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(lessonPath(form.lesson, form.module));
        Page page(form.lesson, form.module);
        // This runs past the stop on purpose: the film must still stand on its stop frame after
        // the surplus steps.
        page.step(kLongerThanAnyFilm);
        EXPECT_EQ(stateOf(page.root()), stoppedOn(form.stopFrame));
        const std::string firstTime = takeHeard(page);

        page.click("_repeat");
        EXPECT_EQ(stateOf(page.root()), playingOn(form.replayFrame));
        page.step(30);
        // Throws away what the interrupted replay said, so that the comparison below covers one
        // full pass from the second _repeat on.
        page.takeSounds();
        page.click("_repeat");
        EXPECT_EQ(stateOf(page.root()), playingOn(form.replayFrame));
        page.step(kLongerThanAnyFilm);
        EXPECT_EQ(stateOf(page.root()), stoppedOn(form.stopFrame));
        EXPECT_EQ(takeHeard(page), firstTime);
    }
}

// A replay runs the film's early frames again. If each pass added another listener to the button,
// a single click after three replays would ask several times.
TEST(Animation, EachClickOnBackAsksForTheActivityMenuOnceHoweverOftenItWasReplayed) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(lessonPath(form.lesson, form.module));
        Page page(form.lesson, form.module);
        for (int replay = 0; replay < 3; ++replay) {
            page.step(5);
            page.click("_repeat");
        }
        // Keeps the requested menu from arriving, so the film stays on the page for the second
        // click.
        page.holdLoads(true);
        for (int clicks = 1; clicks <= 2; ++clicks) {
            page.clickOn(page.get("_back"));
            EXPECT_EQ(std::ranges::count(page.source().requested(), lessonPath(form.lesson, "caidan")), clicks);
        }
        page.step(3);
        // Asking for the menu does not stop the film: it runs on from the replay frame, and the
        // clicks themselves cost no frame.
        EXPECT_EQ(stateOf(page.root()), playingOn(form.replayFrame + 3));
    }
}

TEST(Animation, PausesAndPlaysOn) {
    for (const Form& form : kForms) {
        if (form.pause.empty()) continue;
        SCOPED_TRACE(lessonPath(form.lesson, form.module));
        Page page(form.lesson, form.module);
        // The film starts on frame 1, so 99 steps lead to 100. Pressing play while it runs must
        // change nothing.
        page.step(99);
        page.click(form.play);
        EXPECT_EQ(stateOf(page.root()), playingOn(100));

        page.click(form.pause);
        // The second click shows that pause is not a toggle. What was heard up to here is then
        // dropped, so that only sounds begun during the pause would count.
        page.click(form.pause);
        page.takeSounds();
        page.step(200);
        EXPECT_EQ(stateOf(page.root()), stoppedOn(100));
        EXPECT_EQ(takeHeard(page), "");
        // Looks through the nested clips too, as stopping the main timeline alone would leave them
        // moving.
        EXPECT_FALSE(anythingPlays(page.root()));

        page.click(form.play);
        page.step(10);
        EXPECT_EQ(stateOf(page.root()), playingOn(110));

        page.click(form.pause);
        // Replaying from a pause has to set the film going again, not just move it to the frame.
        page.click("_repeat");
        EXPECT_EQ(stateOf(page.root()), playingOn(form.replayFrame));

        page.step(kLongerThanAnyFilm);
        page.click(form.play);
        page.step();
        EXPECT_EQ(stateOf(page.root()), playingOn(1)) << "playing on from the end starts over";
    }
}

TEST(Pin, StopsWhereItsRowSays) {
    for (const pin::Row& row : pin::kRows) {
        Page page(row.lesson, "pin");
        page.step(kLongerThanAnyFilm);
        EXPECT_EQ(stateOf(page.root()), stoppedOn(row.stopFrame)) << "lesson " << row.lesson;
    }
}

TEST(Kuai, TheStartButtonRunsTheInnerClipOnEveryPass) {
    Page page(10, "kuai");
    page.step(kLongerThanAnyFilm);
    // Leaves the first pass with aaa untouched, so the loop also covers a replay in which the
    // button was never pressed.
    page.click("_repeat");  // without having started it
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        page.step(kLongerThanAnyFilm);
        // On the second pass this shows that _repeat has put aaa back to its first frame, although
        // it ran during the first.
        EXPECT_EQ(stateOf(page.clip("aaa")), stoppedOn(1));

        // Taken while the button is visible, since no point on it can be found once it is hidden.
        const rt::Point button = page.pointOn(page.get("btna"));
        page.click("btna");
        EXPECT_FALSE(page.get("btna").visible());
        EXPECT_EQ(stateOf(page.clip("aaa")), playingOn(2));
        page.step(20);
        // Clicks where the hidden button was. aaa must go on from 2 over 20 frames to 22 and not
        // start again.
        page.clickAt(button.x, button.y);
        EXPECT_EQ(stateOf(page.clip("aaa")), playingOn(22));
        EXPECT_EQ(stateOf(page.root()), stoppedOn(86));
        page.click("_repeat");
    }
}

TEST(Animation, EveryLessonsFilmsSpeakThroughoutAndCutNoWordShort) {
    std::vector<std::string> paths{lessonPath(1, "si")};
    for (const int lesson : kMenuLessons)
        for (const char* module : {"kuai", "pin"}) paths.push_back(lessonPath(lesson, module));
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        Page page(path);
        expectSteadyVoice(page, page.root());
        if (!page.root().findChild("btna")) continue;
        // Lets the film's last words end first, so that they cannot cover a silence at the start
        // of the inner clip.
        page.finishSounds();
        page.click("btna");
        expectSteadyVoice(page, page.clip("aaa"));
    }
}

TEST(Pin, BlendsAsSchoolsDo) {
    // heard is a run of sound stems as takeHeard joins them, and v is written for ü. Each is
    // looked for anywhere in the whole film, so the order within the run matters but not what is
    // said before or after it.
    const struct {
        int lesson;
        std::string heard;
        const char* rule;
    } cases[] = {
        {15, "mo1 a3 ma3", "initial by its name, toned final, syllable"},
        {16, "fo1 a1 fa1 sha1_fa1", "the syllable need not open its word"},
        {20, "ne1 v3 nv3 nv3_hai2", "ü keeps its dots after n"},
        {27, "ji1 v2 qu4_diao4_liang3_dian3 ju2 ju2_zi5 ji1 v4 ju4", "after j it loses them, and is still said ü"},
        {38, "re4 ri4 ri4_chu1", "a whole syllable comes in one piece"},
        {10, "yi1_fu5 yu2 yu2 ye4", "yu and ye are read whole"},
    };
    for (const auto& [lesson, heard, rule] : cases) {
        Page page(lesson, "pin");
        page.step(kLongerThanAnyFilm);
        const std::string all = takeHeard(page);
        EXPECT_NE(all.find(heard), std::string::npos) << rule << ": " << all;
    }
}

}  // namespace
}  // namespace course
