#include "runtime/platform/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;  // 46 ms

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, /*channels=*/1, kBufferSamples, nullptr,
                            /*allowed_changes=*/0) == 0) {
        Mix_Init(MIX_INIT_OGG);
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

MixerDevice::MixerDevice() : open_(openDevice()) {
    if (open_) return;
    // SDL does not fall back by itself when a driver starts but has no device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_ = openDevice();
}

MixerDevice::~MixerDevice() {
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Samples MixerDevice::decode(const std::string& file) const {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(open_ ? Mix_LoadWAV(file.c_str()) : nullptr,
                                                                 Mix_FreeChunk);
    if (!chunk) {
        SDL_TLSCleanup();  // SDL frees a thread's error text by itself only in threads that it started
        return {};
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(std::int16_t)};
}

}  // namespace platform
