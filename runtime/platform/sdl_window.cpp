/*
 * Keeps the window and brings the renderer's frames to the screen. The frame either wraps the
 * pixels of SDL's window surface or is an image of its own, from which changed boxes are
 * converted. Each present draws what changed and pushes those boxes, or the whole surface once an
 * event watch has set exposed_.
 */
#include "runtime/platform/sdl_window.h"

#include <cairo.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/render/canvas.h"

namespace platform {
namespace {

// The normal window: the stage at its own size, or smaller on a small screen.
void normalSize(int& w, int& h) {
    w = int(rt::Stage::kWidth);
    h = int(rt::Stage::kHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter side decides for both, so the proportions stay, and 1.0 keeps the window
        // from growing. A width of 1200 on 1000 usable pixels gives at most 1000 * 0.9 / 1200 =
        // 0.75.
        const double fit = std::min({1.0, usable.w * 0.9 / w, usable.h * 0.9 / h});
        w = int(w * fit);
        h = int(h * fit);
    }
}

// Both formats hold red, green and blue where Cairo's RGB24 does; that one ignores the top byte.
bool hasCairoPixels(const SDL_Surface& screen) {
    return screen.format->format == SDL_PIXELFORMAT_RGB888 || screen.format->format == SDL_PIXELFORMAT_ARGB8888;
}

// Frames are composed straight into the window's pixels where Cairo can draw on those.
render::SurfacePtr frameFor(const SDL_Surface& screen) {
    if (!hasCairoPixels(screen)) return render::makeImage(CAIRO_FORMAT_RGB24, screen.w, screen.h);
    // Cairo does not own these pixels, so the frame must not be drawn on once SDL has replaced the
    // surface.
    return render::SurfacePtr(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(screen.pixels), CAIRO_FORMAT_RGB24, screen.w, screen.h, screen.pitch));
}

void convert(cairo_surface_t* frame, const SDL_Rect& rect, SDL_Surface& screen) {
    // The first byte of the box: with a pitch of 1280 and 2 bytes per pixel, (10, 2) lies at 2 *
    // 1280 + 10 * 2 = 2580.
    auto* to = static_cast<unsigned char*>(screen.pixels) + ptrdiff_t(rect.y) * screen.pitch +
               ptrdiff_t(rect.x) * screen.format->BytesPerPixel;
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGB888, render::Canvas(frame).pixel(rect.x, rect.y),
                      cairo_image_surface_get_stride(frame), screen.format->format, to, screen.pitch);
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
    // Comes last, so that a constructor that throws leaves no watch behind with a pointer to a
    // dead object.
    SDL_AddEventWatch(watchEvents, this);
}

SdlWindow::~SdlWindow() {
    // The watch goes first, as it writes to this object, and the frame goes before the window
    // whose pixels it may wrap.
    SDL_DelEventWatch(watchEvents, this);
    frame_.reset();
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
    // Correct from the first call only because cursor_ starts as the arrow that the constructor
    // sets.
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

// Only notes the loss; the next present repairs it. SDL ignores what a watch returns.
int SdlWindow::watchEvents(void* self, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: static_cast<SdlWindow*>(self)->exposed_ = true; break;
        default: break;
    }
    return 0;
}

void SdlWindow::present(render::Renderer& renderer, const rt::Stage& stage) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    // SDL makes a new surface, without our mark, whenever the window changes size.
    if (screen->userdata != this) {
        screen->userdata = this;
        // A new frame holds nothing drawn earlier, so the renderer must not count on the old
        // pixels.
        frame_ = frameFor(*screen);
        renderer.invalidate();
    }

    std::vector<SDL_Rect> changed;
    for (const render::DeviceBox& box : renderer.update(stage, frame_.get()))
        changed.push_back({box.x0, box.y0, box.width(), box.height()});
    // Must follow the update, which draws into the frame. A frame that wraps the window's pixels
    // needs no copy.
    if (!hasCairoPixels(*screen))
        for (const SDL_Rect& rect : changed) convert(frame_.get(), rect, *screen);

    // The whole surface goes out even when no box changed, since the screen itself lost pixels.
    // The exchange clears the flag for the next turn.
    if (std::exchange(exposed_, false))
        SDL_UpdateWindowSurface(window_);
    else if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), int(changed.size()));
}

}  // namespace platform
