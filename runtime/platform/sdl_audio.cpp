#include "runtime/platform/sdl_audio.h"

#include "runtime/platform/sdl_events.h"

namespace platform {
namespace {

constexpr Uint16 kBufferSamples = 2048;  // 46 ms

// On SDL's audio thread.
void fill(void* playback, Uint8* buffer, int bytes) {
    const std::span out(reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t));
    for (const int voice : static_cast<Playback*>(playback)->mix(out)) postSoundEnded(voice);
}

}  // namespace

SdlAudio::SdlAudio() {
    if (open()) return;
    // SDL does not fall back by itself when a driver starts but has no device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open();
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = fill;
    wanted.userdata = &playback_;
    device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, /*allowed_changes=*/0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, /*pause_on=*/0);
    return true;
}

int SdlAudio::start(const rt::SoundAsset& sound) {
    const int voice = nextVoice_++;
    if (device_ != 0)
        playback_.start(voice, sound.file);
    else
        postSoundEnded(voice);
    return voice;
}

}  // namespace platform
