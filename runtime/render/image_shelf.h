#pragma once
// Named images at various sizes, within a budget of bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/render/device_box.h"

namespace render {

struct PixelSize {
    int width = 0, height = 0;
    auto operator<=>(const PixelSize&) const = default;
};

// An image's pixels for each pixel shown.
inline double detail(PixelSize image, PixelSize shown) {
    return std::min(double(image.width) / shown.width, double(image.height) / shown.height);
}

template <class Pixels>
class ImageShelf {
public:
    struct Image {
        std::shared_ptr<Pixels> pixels;  // null for no image
        PixelSize size;
        bool opaque = false;
        DeviceBox painted{};  // no pixel outside it has paint
    };

    Image find(const std::string& name, PixelSize size) { return use(entries_.find({name, size})); }

    // The smallest image with full detail at `size`; failing that, the largest.
    Image nearest(const std::string& name, PixelSize size) {
        const auto rank = [size](auto entry) {
            const double d = detail(entry->first.second, size);
            return std::pair{d < 1, std::abs(d - 1)};
        };
        auto best = entries_.end();
        for (auto it = entries_.lower_bound({name, {}}); it != entries_.end() && it->first.first == name; ++it)
            if (best == entries_.end() || rank(it) < rank(best)) best = it;
        return use(best);
    }

    Image keep(const std::string& name, const Image& image, size_t bytes) {
        constexpr size_t kBookkeeping = 1024;
        const auto [entry, added] = entries_.try_emplace({name, image.size}, Entry{image, bytes + kBookkeeping});
        if (added) bytes_ += entry->second.bytes;
        return use(entry);
    }

    // Drops images, longest unused first, but none that someone else still holds.
    void trimTo(size_t budget) {
        const auto rank = [](const auto& e) {
            return std::pair{e.second.image.pixels.use_count() > 1, e.second.lastUse};
        };
        while (bytes_ > budget) {
            const auto oldest = std::ranges::min_element(entries_, {}, rank);
            if (rank(*oldest).first) return;
            bytes_ -= oldest->second.bytes;
            entries_.erase(oldest);
        }
    }

    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Image image;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    using Entries = std::map<std::pair<std::string, PixelSize>, Entry>;

    Image use(typename Entries::iterator entry) {
        if (entry == entries_.end()) return {};
        entry->second.lastUse = ++uses_;
        return entry->second.image;
    }

    Entries entries_;
    size_t bytes_ = 0;
    uint64_t uses_ = 0;
};

}  // namespace render
