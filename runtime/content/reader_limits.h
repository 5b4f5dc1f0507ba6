#pragma once
// What a content file may ask of the player: far more than any real page does, and little enough that no file can
// exhaust stack, memory or patience. docs/content-format.md lists them.
#include <cstddef>

namespace content::limit {

// Files.
constexpr size_t kJsonBytes = 4 << 20;
constexpr int kJsonDepth = 400;
constexpr size_t kLibraries = 64;  // reached from one file, directly or not
constexpr size_t kNameBytes = 250;

// Symbols. "At once" counts what an instance holds at its fullest, through every level.
constexpr int kSymbolDepth = 48;
constexpr size_t kObjectsAtOnce = 10'000;
constexpr size_t kSegmentsAtOnce = 500'000;
constexpr size_t kSegmentsPerCharacter = 20;
constexpr size_t kSegmentsPerPicture = 500;

// Timelines.
constexpr int kFrames = 100'000;
constexpr size_t kLayers = 2'000;
constexpr size_t kItems = 1'000;  // of one keyframe or button state
constexpr size_t kCuesPerFrame = 16;

// Numbers.
constexpr double kCoordinate = 100'000;  // also sizes and angles
constexpr double kScale = 1'000;
constexpr double kStrokeWidth = 2'000;
constexpr double kFontSize = 1'000;
constexpr int kVariant = 1'000;

// Drawings and texts.
constexpr size_t kSegmentsPerFile = 200'000;
constexpr size_t kGradientStops = 64;
constexpr size_t kTextCharacters = 2'000;
constexpr size_t kTextRuns = 500;

// Pictures and sounds.
constexpr size_t kSvgBytes = 1 << 20;
constexpr int kSvgDepth = 64;
constexpr size_t kSvgElements = 20'000;  // an element counts again for each reference that draws it
constexpr double kSvgDashes = 1'000'000;
constexpr int kSoundSeconds = 300;

}  // namespace content::limit
