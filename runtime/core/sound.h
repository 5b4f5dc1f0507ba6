#pragma once
// Sound channels: a play from the start of a library sound, an end notice only
// for a play that ran to its end, stop one, stop all.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/events.h"
#include "runtime/core/library.h"

namespace rt {

// The sound output behind the mixer (SDL_mixer in the program, a recorder in tests).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts playing; the returned voice names the play in voiceEnded().
    virtual int start(const SoundAsset& sound) = 0;
    virtual void halt(int voice) = 0;
};

class Mixer;

class SoundChannel {
public:
    int id() const { return id_; }
    const SoundAsset& sound() const { return *sound_; }
    bool playing() const { return playing_; }
    const void* owner() const { return owner_; }
    void stop();
    // Run when the play ends by itself.
    NoticeList& completeListeners() { return complete_; }
    void addCompleteListener(ListenerKey k, std::function<void()> fn) { complete_.add(std::move(k), std::move(fn)); }

private:
    friend class Mixer;
    Mixer* mixer_ = nullptr;
    int id_ = 0;
    int voice_ = -1;
    std::shared_ptr<const SoundAsset> sound_;
    const void* owner_ = nullptr;
    bool playing_ = true;
    NoticeList complete_;
};

struct SoundRecord {
    enum class What { Started, Stopped, Completed };
    What what;
    std::string sound;
    int channel;
};

class Mixer {
public:
    explicit Mixer(AudioDevice& device) : device_(device) {}
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundAsset> sound, const void* owner);
    void stop(SoundChannel& channel);
    void stopAll();
    void stopOwnedBy(const void* owner);
    // The device reports that a voice's play ran to its end.
    void voiceEnded(int voice);

    std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;
    // What has played, for checks that cannot listen.
    const std::vector<SoundRecord>& record() const { return record_; }
    void clearRecord() { record_.clear(); }

private:
    void note(SoundRecord::What w, const SoundChannel& c);
    AudioDevice& device_;
    int nextId_ = 1;
    std::map<int, std::shared_ptr<SoundChannel>> byVoice_;
    std::vector<SoundRecord> record_;
};

}  // namespace rt
