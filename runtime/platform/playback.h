#pragma once
// The plays under way, and their sum. Files are decoded on a thread of its own, so that starting a sound never holds
// up a frame; a play begins when its samples are there. Every member may be called from any thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform/sound_cache.h"

namespace platform {

class Playback {
public:
    using Decoder = std::function<Samples(const std::string& file)>;

    explicit Playback(Decoder decode);

    void start(int voice, const std::string& file);
    void halt(int voice);
    // Fills `out` with what comes next, and returns the voices that have thereby reached their end. A file that cannot
    // be read plays as an empty sound.
    std::vector<int> mix(std::span<std::int16_t> out);

private:
    static constexpr size_t kCachedSeconds = 45;  // about 2 MB: a page's speech and its tune

    struct Play {
        int voice = 0;
        std::string file;
        SoundCache::Sound sound;  // null until decoded
        size_t position = 0;
    };

    void decodeWaiting(const std::stop_token& stop);

    Decoder decode_;
    std::mutex mutex_;
    std::condition_variable_any started_;
    std::vector<Play> plays_;
    SoundCache cache_{kCachedSeconds * kSampleRate};
    std::jthread decoder_;  // last, so that it ends first
};

}  // namespace platform
