#pragma once
// Sound channels: a play from the start of a library sound, an end notice only for a play that ran to its end,
// stop one, stop all.
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/events.h"
#include "runtime/core/library.h"

namespace rt {

// The sound output behind the mixer.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // The returned voice names this play, and no other ever, in Mixer::voiceEnded().
    virtual int start(const SoundAsset& sound) = 0;
    virtual void halt(int voice) = 0;
};

class Mixer;

class SoundChannel {
public:
    const SoundAsset& sound() const { return *sound_; }
    bool playing() const { return mixer_ != nullptr; }
    void stop();
    ListenerList& listeners() { return listeners_; }

private:
    friend class Mixer;
    Mixer* mixer_ = nullptr;  // while it plays
    int voice_ = 0;
    std::shared_ptr<const SoundAsset> sound_;
    const ModuleScript* owner_ = nullptr;
    ListenerList listeners_;
};

class Mixer {
public:
    explicit Mixer(AudioDevice& device) : device_(device) {}

    // Speech ends the speech before it.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundAsset> sound, const ModuleScript* owner);
    void stop(SoundChannel& channel);
    void stopAll();
    void stopOwnedBy(const ModuleScript* owner);
    // The device reports that a play ran to its end; one that was stopped meanwhile is ignored.
    void voiceEnded(int voice);

    std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;

private:
    AudioDevice& device_;
    std::map<int, std::shared_ptr<SoundChannel>> byVoice_;
};

}  // namespace rt
