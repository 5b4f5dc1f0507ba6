#include "runtime/platform/sdl_window.h"

#include <cairo.h>

#include <stdexcept>
#include <string>

#include "runtime/render/surface.h"

namespace platform {
namespace {

// The normal window: the stage at its own size, or smaller on a small screen.
void normalSize(int& w, int& h) {
    w = int(rt::Stage::kWidth);
    h = int(rt::Stage::kHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double fit = std::min({1.0, usable.w * 0.9 / w, usable.h * 0.9 / h});
        w = int(w * fit);
        h = int(h * fit);
    }
}

}  // namespace

SdlWindow::SdlWindow(rt::WindowState initial) : state_(initial) {
    int w = 0, h = 0;
    normalSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (initial == rt::WindowState::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Pinyin Course", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 320, 180);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (arrow_) SDL_SetCursor(arrow_);
}

SdlWindow::~SdlWindow() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyWindow(window_);
}

bool SdlWindow::apply(rt::WindowState state) {
    if (state == state_) return false;
    state_ = state;
    SDL_SetWindowFullscreen(window_, state == rt::WindowState::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (state == rt::WindowState::Normal) {
        int w = 0, h = 0;
        normalSize(w, h);
        SDL_SetWindowSize(window_, w, h);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return true;
}

void SdlWindow::showCursor(rt::CursorShape shape) {
    if (shape == cursor_) return;
    cursor_ = shape;
    SDL_Cursor* c = shape == rt::CursorShape::Hand ? hand_ : arrow_;
    if (c) SDL_SetCursor(c);
}

render::Viewport SdlWindow::viewport() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return render::Viewport::fit(w, h);
}

void SdlWindow::present(render::Renderer& renderer, const rt::Stage& stage) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    const bool direct = screen->format->BytesPerPixel == 4 && screen->format->Rmask == 0x00FF0000 &&
                        screen->format->Gmask == 0x0000FF00 && screen->format->Bmask == 0x000000FF;
    if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
    if (direct) {
        // Compose straight into the window's pixels: one opaque frame, no copies.
        render::SurfacePtr target(cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(screen->pixels), CAIRO_FORMAT_RGB24, screen->w, screen->h, screen->pitch));
        renderer.render(stage, target.get());
    } else {
        render::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen->w, screen->h));
        renderer.render(stage, target.get());
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(target.get()), screen->w, screen->h, 32,
                                               cairo_image_surface_get_stride(target.get()), SDL_PIXELFORMAT_RGB888);
        if (frame) {
            if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
            SDL_BlitSurface(frame, nullptr, screen, nullptr);
            SDL_FreeSurface(frame);
            SDL_UpdateWindowSurface(window_);
            return;
        }
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace platform
