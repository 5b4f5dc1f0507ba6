/*
 * Builds the scene for the frame benchmarks and fills its canvas with ink along a fixed curve, so
 * equal segment counts give equal drawings. The constructor puts the glow and the masked canvas in
 * place and steps the player once; ink comes only from later calls.
 */
#include "bench/busy_scene.h"

#include <cmath>

#include "runtime/core/clip.h"
#include "runtime/render/fonts.h"

namespace bench {

void loadBenchFonts() {
    // The static makes the load happen once per process.
    static const int once = render::loadFonts(BENCH_FONTS);
    (void)once;
}

BusyScene::BusyScene() : player(BENCH_FIXTURES) {
    loadBenchFonts();
    rt::Clip& root = player.startRoot("busy");
    rt::Glow glow;
    glow.color = rt::Color{0xFFFF66, 1};
    glow.blurX = glow.blurY = 16;
    glow.strength = 2;
    glow.quality = 2;
    root.child("star").setGlow(glow);
    canvas = std::make_shared<rt::VectorLayer>();
    root.addChild(canvas);
    canvas->setMask(&root.child("huabu_mask"));
    player.step();
}

void BusyScene::addSegment() {
    if (!stroke || stroke->segments().size() >= 500) {
        stroke = std::make_shared<rt::VectorLayer>();
        canvas->addChild(stroke);
        stroke->lineStyle(6, 0xFF0000);
        stroke->moveTo(300, 80);
    }
    // A scribble over the board: 290..990 x 60..440.
    const double t = double(segments++);
    // Segment 0 ends at x 640, y about 393.
    stroke->lineTo(640 + 330 * std::sin(t * 0.013) * std::cos(t * 0.0007), 250 + 170 * std::sin(t * 0.021 + 1));
}

void BusyScene::addInk(size_t n) {
    for (size_t i = 0; i < n; ++i) addSegment();
}

}  // namespace bench
