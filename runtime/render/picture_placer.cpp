#include "runtime/render/picture_placer.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// In areas of the stage. A larger picture is stretched from an image of this size.
constexpr double kLargestImage = 1.5;
constexpr double kLongestSide = 16384;
// How much larger than shown a growing picture is drawn.
constexpr double kHeadroom = 1.5;
// How far beyond its given size a picture may be stretched from a drawing of that size.
constexpr double kSwell = 1.25;

}  // namespace

void PicturePlacer::beginFrame(const Viewport& view, std::optional<Clock::time_point> now) {
    view_ = view;
    now_ = now;
    settling_ = false;
}

void PicturePlacer::endFrame(size_t budget) {
    motions_.endFrame();
    cache_.trimTo(budget);
}

PixelSize PicturePlacer::affordable(double width, double height) const {
    const double shrink = std::min(1.0, std::sqrt(kLargestImage * double(view_.stageBox().area()) / (width * height)));
    const auto side = [shrink](double length) {
        return int(std::lround(std::clamp(length * shrink, 1.0, kLongestSide)));
    };
    return {side(width), side(height)};
}

bool PicturePlacer::resizing(const rt::PictureObject& picture, PixelSize size) {
    Motion& motion = motions_[&picture];
    if (!now_ || motion.picture.expired())
        motion = {picture.weak_from_this(), size, Clock::time_point::min()};
    else if (motion.size != size)
        motion = {picture.weak_from_this(), size, *now_ + kRestAfter};
    return now_ && *now_ < motion.restsAt;
}

std::optional<Item> PicturePlacer::place(const rt::PictureObject& picture, const rt::Matrix& toOutput,
                                         const DeviceBox& within) {
    if (!drawable(toOutput, picture.contentBounds())) return std::nullopt;
    // From the unit square to the output.
    rt::Matrix m = toOutput * rt::Matrix{.a = picture.width(), .d = picture.height()};
    const rt::Rect unit{0, 0, 1, 1};
    const double width = std::hypot(m.a, m.b), height = std::hypot(m.c, m.d);
    if (std::min(width, height) < 0.5 || DeviceBox::touching(m.apply(unit), within).empty()) return std::nullopt;

    const PixelSize size = affordable(width, height);
    const bool stretched = resizing(picture, size);
    settling_ = settling_ || stretched;
    const bool upright = m.b == 0 && m.c == 0;
    if (upright && !stretched) {
        m = {.a = std::round(m.a), .d = std::round(m.d), .tx = std::round(m.tx), .ty = std::round(m.ty)};
        if (m.a == size.width && m.d == size.height) {
            const PictureCache::Packed image = cache_.packed(picture.asset(), size);
            if (image.painted.empty()) return std::nullopt;
            const rt::Rect extent = rt::Matrix{.tx = m.tx, .ty = m.ty}.apply(image.painted.rect());
            return Item{DeviceBox::touching(extent, within), 1, PackedItem{image.pixels, int(m.tx), int(m.ty)}};
        }
    }

    // A picture that grows from nothing, turns over or swells a little is most likely on its way to the size it was
    // given, and one drawing at that size then serves the motion and the rest after it.
    const double givenWidth = view_.scale * picture.width(), givenHeight = view_.scale * picture.height();
    const bool nearGiven = width <= kSwell * givenWidth && height <= kSwell * givenHeight;
    const PixelSize spare =
        nearGiven ? affordable(givenWidth, givenHeight) : affordable(width * kHeadroom, height * kHeadroom);
    const PictureCache::Bitmap image =
        stretched ? cache_.bitmapNear(picture.asset(), size, spare) : cache_.bitmap(picture.asset(), size);
    const bool opaque = upright && image.opaque;
    const rt::Matrix place{
        m.a / image.size.width, m.b / image.size.width, m.c / image.size.height, m.d / image.size.height, m.tx, m.ty};
    // Smoothing spreads a see-through image by a pixel; an opaque one is cut at the nearest pixel's edge.
    const rt::Rect extent = opaque ? m.apply(unit).inflated(-0.49) : place.apply(image.painted.rect().inflated(1));
    return Item{DeviceBox::touching(extent, within), 1, ImageItem{image.pixels, place, opaque}};
}

}  // namespace render
