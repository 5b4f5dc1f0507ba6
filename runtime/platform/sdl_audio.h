#pragma once
// Sound through SDL_mixer. The end of a play is posted as a kSoundEndedEvent.
#include "runtime/core/sound.h"
#include "runtime/platform/mixer_device.h"
#include "runtime/platform/playback.h"

namespace platform {

class SdlAudio : public rt::AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int start(const rt::SoundAsset& sound) override;
    void halt(int voice) override { playback_.halt(voice); }

private:
    MixerDevice device_;  // first: the playback's thread decodes through it
    Playback playback_;
    int nextVoice_ = 0;
};

}  // namespace platform
