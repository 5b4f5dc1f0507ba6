/*
 * Mixes the plays under way and has their files decoded on a second thread. A play enters with its
 * sound if that is cached, and otherwise waits until decodeWaiting fills it in; mix passes over it
 * until then. All this state is shared under mutex_.
 */
#include "runtime/platform/playback.h"

#include <algorithm>

namespace platform {

Playback::Playback(Decoder decode)
    : decode_(std::move(decode)), decoder_([this](const std::stop_token& stop) { decodeWaiting(stop); }) {}

void Playback::start(int voice, const std::string& file) {
    const std::lock_guard lock(mutex_);
    plays_.push_back({voice, file, cache_.find(file)});
    started_.notify_one();
}

void Playback::halt(int voice) {
    const std::lock_guard lock(mutex_);
    std::erase_if(plays_, [&](const Play& play) { return play.voice == voice; });
}

std::vector<int> Playback::mix(std::span<std::int16_t> out) {
    std::ranges::fill(out, 0);
    std::vector<int> ended;
    const std::lock_guard lock(mutex_);
    for (Play& play : plays_) {
        if (!play.sound) continue;
        const Samples& samples = *play.sound;
        // The sum is an int, so 30000 + 10000 is cut to 32767 and does not wrap.
        for (size_t i = 0; i < out.size() && play.position < samples.size(); ++i, ++play.position)
            out[i] = static_cast<std::int16_t>(std::clamp(out[i] + samples[play.position], INT16_MIN, INT16_MAX));
        // An empty sound ends at once, as 0 == 0, so its voice is still reported.
        if (play.position == samples.size()) ended.push_back(play.voice);
    }
    std::erase_if(plays_, [](const Play& play) { return play.sound && play.position == play.sound->size(); });
    return ended;
}

void Playback::decodeWaiting(const std::stop_token& stop) {
    const auto waits = [](const Play& play) { return !play.sound; };
    std::unique_lock lock(mutex_);
    while (started_.wait(lock, stop, [&] { return std::ranges::any_of(plays_, waits); })) {
        const std::string file = std::ranges::find_if(plays_, waits)->file;
        // Unlocked so that mix need not wait for the decoding. Plays may come and go meanwhile,
        // hence the copied file name and the new search afterwards.
        lock.unlock();
        const auto sound = std::make_shared<const Samples>(decode_(file));
        lock.lock();
        cache_.add(file, sound);
        for (Play& play : plays_)
            if (waits(play) && play.file == file) play.sound = sound;
    }
}

}  // namespace platform
