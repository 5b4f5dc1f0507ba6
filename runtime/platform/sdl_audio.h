#pragma once
// Sound through SDL_mixer: one channel per play, end notices only for plays
// that ran to their end, every Ogg decoded once.
#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/core/sound.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio : public rt::AudioDevice {
public:
    enum class Driver { Default, Dummy };
    // Opens the sound output. Where no sound device can be opened, SDL's
    // dummy driver stands in, so the program runs (silently) all the same.
    explicit SdlAudio(Driver driver = Driver::Default);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int start(const rt::SoundAsset& sound) override;
    void halt(int voice) override;

    // Main thread, for a soundEndedEvent: the voice whose play ran to its
    // end, or -1 when the event is not to be passed on (a halted play).
    int endedVoice(const SDL_Event& e);

    bool open() const { return open_; }
    bool dummy() const { return dummy_; }
    const std::string& driverName() const { return driver_; }
    int channels() const { return channels_; }
    size_t decodedFiles() const { return chunks_.size(); }

private:
    struct ChunkRelease {
        void operator()(Mix_Chunk* c) const;
    };
    Mix_Chunk* chunk(const std::string& file);
    int freeChannel();

    bool open_ = false;
    bool dummy_ = false;
    std::string driver_;
    int channels_ = 0;
    int nextVoice_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkRelease>> chunks_;
    std::map<int, int> channelOf_;  // voice -> channel, while it may still play
    std::set<int> halted_;          // halted voices whose end event may still come
};

}  // namespace platform
