/*
 * Keeps entries in order of use, the latest in front: a hit in find moves there, and add drops
 * from the back until the total fits. Sounds are shared, so a dropped one lives on while a play
 * holds it.
 */
#pragma once
// Decoded sounds by file, up to a size; the one used longest ago goes first. Not synchronised.
#include <algorithm>
#include <list>
#include <memory>
#include <string>

#include "runtime/platform/samples.h"

namespace platform {

class SoundCache {
public:
    using Sound = std::shared_ptr<const Samples>;

    explicit SoundCache(size_t maxSamples) : maxSamples_(maxSamples) {}

    Sound find(const std::string& file) {
        const auto found = std::ranges::find(entries_, file, &Entry::file);
        if (found == entries_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found);
        return found->sound;
    }

    void add(const std::string& file, Sound sound) {
        // A sound above the limit would push out all the others and then itself.
        if (sound->empty() || sound->size() > maxSamples_) return;
        samples_ += sound->size();
        entries_.push_front({file, std::move(sound)});
        // With a limit of 100 and 90 held, adding 20 makes 110, so the back entry goes.
        for (; samples_ > maxSamples_; entries_.pop_back()) samples_ -= entries_.back().sound->size();
    }

private:
    struct Entry {
        std::string file;
        Sound sound;
    };
    size_t maxSamples_;
    size_t samples_ = 0;
    std::list<Entry> entries_;
};

}  // namespace platform
