#include "runtime/platform/frame_loop.h"

#include "runtime/platform/sdl_events.h"

namespace platform {

FrameLoop::FrameLoop(rt::Stage& stage, SdlWindow& window, render::Renderer& renderer, SdlAudio& audio,
                     content::FileModuleSource& modules)
    : stage_(stage), window_(window), renderer_(renderer), audio_(audio), modules_(modules) {}

void FrameLoop::waitForNextFrame(uint64_t due) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    SDL_Event e;
    for (;;) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= due) break;
        const int ms = int((due - now) * 1000 / freq) + 1;
        if (SDL_WaitEventTimeout(&e, ms)) pending_.push_back(e);
    }
    // What the wait pumped is queued already; draining without another pump
    // keeps an idle frame cheap.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) pending_.push_back(e);
}

void FrameLoop::handle(const SDL_Event& e) {
    if (e.type == soundEndedEvent()) {
        const int voice = audio_.endedVoice(e);
        if (voice >= 0) stage_.mixer().voiceEnded(voice);
        return;
    }
    switch (e.type) {
        case SDL_MOUSEMOTION: stage_.pointerMove(window_.viewport().toStage(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            stage_.pointerMove(window_.viewport().toStage(e.button.x, e.button.y));
            stage_.pointerDown();
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            stage_.pointerMove(window_.viewport().toStage(e.button.x, e.button.y));
            stage_.pointerUp();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: mustRedraw_ = true; break;
                default: break;
            }
            break;
        case SDL_QUIT: quit_ = true; break;
        default: break;
    }
}

bool FrameLoop::frame() {
    modules_.poll();
    stage_.deliverNotices();
    for (size_t i = 0; i < pending_.size(); ++i) handle(pending_[i]);  // handlers may not add events
    pending_.clear();
    stage_.advanceFrame();
    if (quit_ || stage_.exitRequested()) return false;
    if (window_.apply(stage_.windowState())) mustRedraw_ = true;
    window_.showCursor(stage_.cursor());
    const uint64_t changes = rt::DisplayObject::changeCounter();
    if (mustRedraw_ || changes != shownChanges_) {
        window_.present(renderer_, stage_);
        shownChanges_ = changes;
        mustRedraw_ = false;
        ++drawn_;
    }
    return true;
}

int FrameLoop::run() {
    const uint64_t step = SDL_GetPerformanceFrequency() / kFramesPerSecond;
    uint64_t due = SDL_GetPerformanceCounter();
    for (;;) {
        waitForNextFrame(due);
        if (!frame()) break;
        due += step;
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now > due + step) due = now;  // fell behind: do not rush to catch up
    }
    return 0;
}

}  // namespace platform
