#pragma once
// The busy screen of the frame benchmarks: the fixture module on a stage,
// with a glowing star and a drawing layer masked by the board.
#include <memory>

#include "runtime/core/vector_layer.h"
#include "runtime/testing/player.h"

namespace bench {

struct BusyScene {
    BusyScene();
    testing_player::Player player;
    std::shared_ptr<rt::VectorLayer> canvas;  // masked by the board
    std::shared_ptr<rt::VectorLayer> stroke;  // the newest stroke in it
    // Adds n segments of scribble to the canvas, in strokes of 500.
    void addInk(size_t n);
    void addSegment();
    size_t segments = 0;
};

void loadBenchFonts();

}  // namespace bench
