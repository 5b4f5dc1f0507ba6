#pragma once
// Sound through SDL. The end of a play is posted as a kSoundEndedEvent.
#include <SDL.h>

#include "runtime/core/sound.h"
#include "runtime/platform/playback.h"

namespace platform {

class SdlAudio : public rt::AudioDevice {
public:
    // Where no sound device opens, SDL's dummy driver stands in: the program runs silently, and plays still take
    // their time.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int start(const rt::SoundAsset& sound) override;
    void halt(int voice) override { playback_.halt(voice); }

private:
    bool open();

    Playback playback_;
    SDL_AudioDeviceID device_ = 0;
    int nextVoice_ = 0;
};

}  // namespace platform
