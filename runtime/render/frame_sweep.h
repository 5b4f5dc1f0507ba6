#pragma once
// The per-frame caches keep only what the frame just drawn used.
#include <cstdint>

namespace render {

// Drops the entries not used on `frame` (or stale by `stale`), then starts the next frame.
template <class Map, class Stale>
void sweepUnused(Map& entries, uint64_t& frame, Stale&& stale) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastUsed != frame || stale(it->second))
            it = entries.erase(it);
        else
            ++it;
    }
    ++frame;
}

template <class Map>
void sweepUnused(Map& entries, uint64_t& frame) {
    sweepUnused(entries, frame, [](const auto&) { return false; });
}

}  // namespace render
