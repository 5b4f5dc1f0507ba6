#pragma once
// The program's one window: full screen or normal, the system cursor, and
// frames composed by the renderer straight into the window's pixels.
#include <SDL.h>

#include "runtime/core/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/render/viewport.h"

namespace platform {

class SdlWindow {
public:
    // Needs SDL's video subsystem; throws std::runtime_error when no window opens.
    explicit SdlWindow(rt::WindowState initial);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Switches full screen (on the desktop's own mode) or to a normal window;
    // returns true when it changed anything.
    bool apply(rt::WindowState state);
    void showCursor(rt::CursorShape shape);
    // Draws what has changed and puts it on screen; costs little when nothing has.
    void present(render::Renderer& renderer, const rt::Stage& stage);
    // The stage's place in the window, in the coordinates of pointer events.
    render::Viewport viewport() const;

private:
    static int watchEvents(void* self, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    rt::CursorShape cursor_ = rt::CursorShape::Arrow;
    rt::WindowState state_;
    render::SurfacePtr frame_;
    bool exposed_ = false;  // the screen has lost pixels that the frame still holds
};

}  // namespace platform
