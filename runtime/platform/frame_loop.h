#pragma once
// The program's main loop: gathers SDL's events into turns and shows their outcome. It answers input and finished
// loads when they arrive, keeps timelines at their frame rate, and sleeps while nothing needs frames.
#include <SDL.h>

#include "runtime/core/stage.h"
#include "runtime/platform/frame_clock.h"
#include "runtime/platform/load_patience.h"
#include "runtime/platform/sdl_window.h"
#include "runtime/render/renderer.h"

namespace platform {

class FrameLoop {
public:
    FrameLoop(rt::Stage& stage, SdlWindow& window, render::Renderer& renderer)
        : stage_(stage), window_(window), renderer_(renderer) {}
    // Until the stage asks to exit or the system asks the program to.
    void run();

private:
    rt::Turn awaitTurn();
    void gather(const SDL_Event& event, rt::Turn& turn);

    rt::Stage& stage_;
    SdlWindow& window_;
    render::Renderer& renderer_;
    FrameClock clock_;
    LoadPatience patience_;
    bool stale_ = true;  // the window may not show what the stage holds
    bool quit_ = false;
};

}  // namespace platform
