#pragma once
// The program's own SDL events, posted from other threads to wake the main loop.
#include <SDL.h>

namespace platform {

// A module read has finished on the worker thread.
inline constexpr Uint32 kModuleReadEvent = SDL_USEREVENT;
// A sound ran to its end; user.code holds the voice.
inline constexpr Uint32 kSoundEndedEvent = SDL_USEREVENT + 1;

void postModuleRead();
void postSoundEnded(int voice);

}  // namespace platform
