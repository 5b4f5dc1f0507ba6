#include "runtime/platform/sdl_audio.h"

#include <SDL_mixer.h>

#include "runtime/platform/sdl_events.h"

namespace platform {
namespace {

// On SDL's audio thread.
void fill(void* playback, Uint8* buffer, int bytes) {
    const std::span out(reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t));
    for (const int voice : static_cast<Playback*>(playback)->mix(out)) postSoundEnded(voice);
}

}  // namespace

// The plays go through the hook and not through the mixer's channels, whose end callback carries no state.
SdlAudio::SdlAudio() : playback_([this](const std::string& file) { return device_.decode(file); }) {
    if (device_.isOpen()) Mix_HookMusic(fill, &playback_);
}

SdlAudio::~SdlAudio() {
    if (device_.isOpen()) Mix_HookMusic(nullptr, nullptr);
}

int SdlAudio::start(const rt::SoundAsset& sound) {
    const int voice = nextVoice_++;
    if (device_.isOpen())
        playback_.start(voice, sound.file);
    else
        postSoundEnded(voice);
    return voice;
}

}  // namespace platform
