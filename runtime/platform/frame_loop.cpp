/*
 * Feeds SDL's events to the stage as turns and presents the picture when it may be out of date.
 * run() starts with an empty turn, so the first picture waits for no event. Later turns come from
 * awaitTurn(), which sleeps until an event arrives or the time left on the frame clock is over.
 */
#include "runtime/platform/frame_loop.h"

#include "runtime/platform/sdl_events.h"

namespace platform {
namespace {

// SDL notices a termination signal that comes just before it starts to wait only when that wait ends.
constexpr std::chrono::milliseconds kLongestSleep{1000};

FrameClock::Time now() {
    return std::chrono::steady_clock::now();
}

}  // namespace

void FrameLoop::run() {
    for (rt::Turn turn; !quit_; turn = awaitTurn()) {
        if (rt::takeTurn(stage_, turn)) stale_ = true;
        if (stage_.exitRequested()) return;
        if (window_.apply(stage_.windowState())) stale_ = true;
        window_.showCursor(stage_.pointer().cursor());
        const bool held = patience_.holdsScreen(stage_.isLoading(), now());
        // stale_ is cleared only when the screen is not held, so a change made during the hold is
        // still presented afterwards.
        if (!held && (std::exchange(stale_, false) || renderer_.settling())) window_.present(renderer_, stage_);
        // A held screen keeps the clock running, so that the loop wakes to ask patience_ again.
        if (held || stage_.needsFrames() || renderer_.settling())
            clock_.run(now());
        else
            clock_.stop();
    }
}

rt::Turn FrameLoop::awaitTurn() {
    rt::Turn turn;
    SDL_Event event;
    // Asks the system for input even with no time left, or slow frames would starve it.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(clock_.timeLeft(now()).value_or(kLongestSleep).count())))
        gather(event, turn);
    // SDL_PeepEvents does not collect new input itself, hence the pump. All that is waiting joins
    // one turn and costs at most one drawing.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) gather(event, turn);
    turn.frameDue = clock_.takeFrame(now());
    return turn;
}

void FrameLoop::gather(const SDL_Event& event, rt::Turn& turn) {
    using Kind = rt::PointerInput::Kind;
    // Window pixels become stage coordinates here, by the viewport in force when the event is
    // gathered.
    const auto point = [&](Kind kind, int x, int y) {
        turn.pointer.push_back({kind, window_.viewport().toStage(x, y)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: point(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                point(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x, event.button.y);
            break;
        case SDL_WINDOWEVENT: stale_ = true; break;
        case SDL_QUIT: quit_ = true; break;
        case kSoundEndedEvent: turn.endedVoices.push_back(event.user.code); break;
        case kModuleReadEvent: turn.loadsFinished = true; break;
        default: break;
    }
}

}  // namespace platform
