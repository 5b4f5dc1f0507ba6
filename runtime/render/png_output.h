#pragma once
// The stage as a PNG file, with no window: for tests and screenshots.
#include <filesystem>

#include "runtime/core/stage.h"
#include "runtime/render/renderer.h"

namespace render {

// Draws the stage letterboxed at w x h and writes it; false when it cannot be written.
bool writePng(Renderer& renderer, const rt::Stage& stage, int w, int h, const std::filesystem::path& file);

}  // namespace render
