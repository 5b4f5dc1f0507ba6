// Adding one segment to a drawing layer: the model's lineTo, and lineTo with
// the segment added to the layer's kept image.
#include <benchmark/benchmark.h>

#include "bench/busy_scene.h"
#include "runtime/render/ink_cache.h"
#include "runtime/render/surface.h"

namespace {

void lineTo(benchmark::State& state) {
    bench::BusyScene scene;
    scene.addInk(size_t(state.range(0)));
    for (auto _ : state) scene.addSegment();
}
BENCHMARK(lineTo)->Name("LineTo/ink")->Arg(1000)->Arg(100000);

void addSegmentToImage(benchmark::State& state) {
    bench::BusyScene scene;
    scene.addInk(size_t(state.range(0)));
    render::InkCache cache;
    render::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080));
    render::ContextPtr cr(cairo_create(target.get()));
    cairo_scale(cr.get(), 1.5, 1.5);
    cache.paint(cr.get(), *scene.canvas, 1, 1920, 1080);
    // Only the new segment's work, not the copy to the frame: a 1x1 clip.
    cairo_identity_matrix(cr.get());
    cairo_rectangle(cr.get(), 0, 0, 1, 1);
    cairo_clip(cr.get());
    cairo_scale(cr.get(), 1.5, 1.5);
    for (auto _ : state) {
        scene.addSegment();
        cache.paint(cr.get(), *scene.canvas, 1, 1920, 1080);
        cache.endFrame();
    }
    state.counters["full_redraws"] = double(cache.fullRedraws());
}
BENCHMARK(addSegmentToImage)->Name("AddSegmentToKeptImage/ink")->Arg(1000)->Arg(100000);

// For scale: drawing all the ink afresh, as after a clear or an undo.
void redrawAll(benchmark::State& state) {
    bench::BusyScene scene;
    scene.addInk(size_t(state.range(0)));
    render::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080));
    render::ContextPtr cr(cairo_create(target.get()));
    cairo_scale(cr.get(), 1.5, 1.5);
    for (auto _ : state) {
        render::InkCache cache;
        cache.paint(cr.get(), *scene.canvas, 1, 1920, 1080);
    }
}
BENCHMARK(redrawAll)->Name("RedrawAllInk/ink")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
