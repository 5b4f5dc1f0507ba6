#include "runtime/platform/sdl_video.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

SdlVideo::SdlVideo() {
    // Left to itself, SDL falls back to a driver without a screen, and the program runs on unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    // A true software framebuffer is faster than SDL's default path through GL, but Wayland's driver has none.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlVideo::~SdlVideo() {
    SDL_Quit();
}

}  // namespace platform
