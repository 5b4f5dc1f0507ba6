/*
 * Puts the program's own events on SDL's queue, with a number for the receiver in user.code.
 */
#include "runtime/platform/sdl_events.h"

namespace platform {
namespace {

void post(Uint32 type, int code) {
    SDL_Event event{};
    event.type = type;
    event.user.code = code;
    SDL_PushEvent(&event);
}

}  // namespace

void postModuleRead() {
    post(kModuleReadEvent, 0);
}

void postSoundEnded(int voice) {
    post(kSoundEndedEvent, voice);
}

}  // namespace platform
