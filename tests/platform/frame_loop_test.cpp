// The program's loop on SDL's dummy video driver, and its clock.
#include "runtime/platform/frame_loop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "runtime/testing/player.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The override priority makes the hint win over a driver set in the environment, so the
        // test opens no real window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    // Window and renderer live only within this call, so they are destroyed before TearDown shuts
    // SDL down.
    void run() {
        SdlWindow window(rt::WindowState::Normal);
        render::Renderer renderer;
        FrameLoop(stage, window, renderer).run();
    }

    // Must stay declared before stage, which is bound to this player's stage when the fixture is
    // built.
    testing_player::Player player{PLATFORM_SOUNDS};
    rt::Stage& stage = player.stage();
};

TEST_F(FrameLoopTest, TheSystemIsHeardEvenWhenEveryFrameIsLate) {
    int frames = 0;
    stage.listeners().add(rt::EventType::Tick, [&](rt::Event&) {
        // Sleeping for two periods makes every frame overrun, so the loop never has spare time in
        // which it would wait for input.
        std::this_thread::sleep_for(2 * FrameClock::kPeriod);
        // SDL makes an event of the signal only when it asks the system for input.
        if (++frames == 2) std::raise(SIGTERM);
        // Only a way out: if the signal went unheard, the loop would end at frame 10 and the count
        // below would fail instead of the test hanging.
        if (frames == 10) stage.requestExit();
    });
    run();
    EXPECT_EQ(frames, 2);
}

TEST_F(FrameLoopTest, AStillClickOfTheLeftButtonWakesAStillStageAndSendsNoFurtherMove) {
    std::vector<rt::EventType> heard;
    using enum rt::EventType;
    for (const auto type : {Move, Press, Release, Click})
        stage.listeners().add(type, [&](rt::Event& e) { heard.push_back(e.type); });
    stage.listeners().add(Click, [&](rt::Event&) { stage.requestExit(); });
    // The delay lets the loop come to rest on a still stage before the events arrive from another
    // thread. The jthread joins when the test ends.
    const std::jthread child([] {
        std::this_thread::sleep_for(100ms);
        // The right button goes first. If it were heard, a second Press, Release and Click would
        // show up in the list.
        for (const int button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event event{};
                event.type = type;
                event.button.button = static_cast<Uint8>(button);
                // All four events carry the same position, so the pointer moves there once and a
                // single Move is expected.
                event.button.x = event.button.y = 200;
                SDL_PushEvent(&event);
            }
        }
    });
    run();
    EXPECT_EQ(heard, (std::vector{Move, Press, Release, Click}));
}

TEST(LoadPatience, HoldsTheScreenOnlyAtTheStartOfEachLoad) {
    LoadPatience patience;
    // The second load starts at 500 ms. After 90 ms it still holds the screen, after 110 ms no
    // longer, and at 900 ms it does not begin to hold again. The pause at 5 ms is what makes it a
    // new load.
    const struct {
        std::chrono::milliseconds now;
        bool loading;
        bool held;
    } turns[] = {{0ms, true, true},   {5ms, false, false},  {500ms, true, true},
                 {590ms, true, true}, {610ms, true, false}, {900ms, true, false}};
    for (const auto& turn : turns)
        EXPECT_EQ(patience.holdsScreen(turn.loading, LoadPatience::Time{} + turn.now), turn.held) << turn.now.count();
}

TEST(FrameClock, KeepsItsBeatButDoesNotMakeUpForMissedFrames) {
    const auto at = [](std::chrono::milliseconds time) { return FrameClock::Time{} + time; };
    FrameClock clock;
    // A clock that has not been started has no next frame, so there is no time to report.
    EXPECT_FALSE(clock.timeLeft(at(0ms)));
    // With a period of 42 ms the first frame is due at 42. Taken at 50 it leaves the next at 84,
    // so 34 remain and the beat is kept. At 500 several frames were missed: one is taken, and the
    // next is due a full period later, at 542.
    const struct {
        std::chrono::milliseconds now;
        bool due;
        std::chrono::milliseconds left;
    } turns[] = {
        {0ms, false, 42ms}, {30ms, false, 12ms}, {50ms, true, 34ms}, {500ms, true, 42ms}, {501ms, false, 41ms}};
    for (const auto& turn : turns) {
        // Called on every turn, so run must not restart a clock that is already running: at 30 ms,
        // 12 are left and not 42.
        clock.run(at(turn.now));
        EXPECT_EQ(clock.takeFrame(at(turn.now)), turn.due) << turn.now.count();
        EXPECT_EQ(clock.timeLeft(at(turn.now)), turn.left) << turn.now.count();
    }
    clock.stop();
    EXPECT_FALSE(clock.takeFrame(at(900ms)));
}

}  // namespace
}  // namespace platform
