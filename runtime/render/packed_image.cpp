#include "runtime/render/packed_image.h"

#include <algorithm>

#include "runtime/render/pixel.h"

namespace render {
namespace {

// Fewer like pixels take less room one by one.
constexpr int kShortestEvenRun = 6;
constexpr int kBandPixels = 420'000;  // a fifth of a 1920 x 1080 screen; a word's picture is one band

void layEven(uint32_t* to, int count, uint32_t colour) {
    if (colour >= kOpaque)
        std::fill_n(to, count, colour);
    else if (colour != 0)
        std::transform(to, to + count, to, [colour](uint32_t ground) { return over(colour, ground); });
}

}  // namespace

PackedImage::PackedImage(const DeviceBox& box, const std::function<void(const Canvas&)>& paint) : width_(box.width()) {
    forEachBand(box, kBandPixels, [&](const Canvas& band, cairo_surface_t*) {
        if (band.box().y0 > box.y0) band.fill(0);
        paint(band);
        addRows(band);
    });
    rows_.push_back(uint32_t(runs_.size()));
    runs_.shrink_to_fit();
    colours_.shrink_to_fit();
    opaque_ = std::ranges::all_of(colours_, [](uint32_t colour) { return colour >= kOpaque; });
}

void PackedImage::addRows(const Canvas& pixels) {
    for (int y = pixels.box().y0; y < pixels.box().y1; ++y) {
        rows_.push_back(uint32_t(runs_.size()));
        const uint32_t* row = pixels.pixel(pixels.box().x0, y);
        DeviceBox painted{width_, int(rows_.size()) - 1, 0, int(rows_.size())};
        for (int x = 0, end = 0; x < width_; x = end) {
            end = int(std::find_if(row + x, row + width_, [&](uint32_t p) { return p != row[x]; }) - row);
            const bool even = end - x >= kShortestEvenRun;
            if (even || x == 0 || runs_.back().even) runs_.push_back({uint32_t(colours_.size()), 0, even});
            runs_.back().end = uint16_t(end);
            for (int i = even ? end - 1 : x; i < end; ++i) colours_.push_back(row[x]);
            if (row[x] == 0) continue;
            painted.x0 = std::min(painted.x0, x);
            painted.x1 = end;
        }
        painted_ = painted_.join(painted);
    }
}

void PackedImage::draw(const Canvas& canvas, int x, int y, double alpha) const {
    const DeviceBox box = canvas.box().meet({x, y, x + width_, y + int(rows_.size()) - 1});
    if (box.empty()) return;
    const uint32_t share = shareOf(alpha);
    const int left = box.x0 - x, right = box.x1 - x;
    for (int row = box.y0; row < box.y1; ++row) {
        const Run* first = runs_.data() + rows_[row - y];
        const Run* run = std::ranges::upper_bound(first, runs_.data() + rows_[row - y + 1], left, {}, &Run::end);
        uint32_t* to = canvas.pixel(box.x0, row);
        for (int at = left; at < right; ++run) {
            const int count = std::min<int>(run->end, right) - at;
            const uint32_t* from = &colours_[run->colour];
            if (run->even) {
                layEven(to, count, scaled(*from, share));
            } else {
                from += at - (run == first ? 0 : run[-1].end);
                for (int i = 0; i < count; ++i) to[i] = over(scaled(from[i], share), to[i]);
            }
            at += count;
            to += count;
        }
    }
}

}  // namespace render
