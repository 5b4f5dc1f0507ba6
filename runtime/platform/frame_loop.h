#pragma once
// The main loop: 24 frames a second, input between frames, and a redraw only
// when something shown has changed, so an idle screen sleeps.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/content/file_module_source.h"
#include "runtime/core/stage.h"
#include "runtime/platform/sdl_audio.h"
#include "runtime/platform/sdl_window.h"
#include "runtime/render/renderer.h"

namespace platform {

class FrameLoop {
public:
    static constexpr int kFramesPerSecond = 24;

    FrameLoop(rt::Stage& stage, SdlWindow& window, render::Renderer& renderer, SdlAudio& audio,
              content::FileModuleSource& modules);
    // Runs until the stage asks to exit; returns the exit status.
    int run();
    // One frame's work (exposed for the benchmarks). Returns false to stop.
    bool frame();
    uint64_t framesDrawn() const { return drawn_; }

private:
    void waitForNextFrame(uint64_t due);
    void handle(const SDL_Event& e);

    rt::Stage& stage_;
    SdlWindow& window_;
    render::Renderer& renderer_;
    SdlAudio& audio_;
    content::FileModuleSource& modules_;
    std::vector<SDL_Event> pending_;
    uint64_t shownChanges_ = 0;
    bool mustRedraw_ = true;
    bool quit_ = false;
    uint64_t drawn_ = 0;
};

}  // namespace platform
