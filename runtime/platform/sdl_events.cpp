#include "runtime/platform/sdl_events.h"

#include <SDL.h>

namespace platform {
namespace {
uint32_t firstEvent() {
    static const uint32_t first = SDL_RegisterEvents(2);
    return first;
}
}  // namespace

uint32_t moduleReadEvent() {
    return firstEvent();
}
uint32_t soundEndedEvent() {
    return firstEvent() + 1;
}

void wakeForModuleRead() {
    SDL_Event e{};
    e.type = moduleReadEvent();
    SDL_PushEvent(&e);
}

}  // namespace platform
