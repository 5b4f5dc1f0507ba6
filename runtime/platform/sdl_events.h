#pragma once
// The program's own SDL events, posted from other threads to wake the main loop.
#include <cstdint>

namespace platform {

// A module read has finished on the worker thread.
uint32_t moduleReadEvent();
// A sound ran to its end; user.code holds the voice.
uint32_t soundEndedEvent();
// Posts a moduleReadEvent (safe from any thread).
void wakeForModuleRead();

}  // namespace platform
