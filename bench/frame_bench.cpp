// One 1920 x 1080 frame of a busy screen: composed in memory, and (under X)
// composed and put on screen in a real window.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "bench/busy_scene.h"
#include "runtime/platform/sdl_window.h"
#include "runtime/render/renderer.h"
#include "runtime/render/surface.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void composeBusyFrame(benchmark::State& state) {
    bench::BusyScene scene;
    const auto ink = size_t(state.range(0));
    scene.addInk(ink);
    render::Renderer renderer;
    render::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH));
    renderer.render(scene.player.stage(), target.get());  // pictures and ink cached as in a running program
    for (auto _ : state) {
        if (ink > 0) scene.addSegment();  // the child is drawing
        scene.player.step();
        renderer.render(scene.player.stage(), target.get());
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target.get()));
    }
    state.counters["ink"] = double(scene.segments);
    state.counters["ink_redraws"] = double(renderer.ink().fullRedraws());
    state.counters["masked_redos"] = double(renderer.maskedInk().fullProducts());
}
BENCHMARK(composeBusyFrame)
    ->Name("ComposeBusyFrame1080p/ink")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Frame 1 only: the pictures drawn from SVG, the text laid out.
void composeFirstFrame(benchmark::State& state) {
    bench::BusyScene scene;
    render::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH));
    for (auto _ : state) {
        render::Renderer renderer;
        renderer.render(scene.player.stage(), target.get());
    }
}
BENCHMARK(composeFirstFrame)->Name("ComposeFirstFrame1080p")->Unit(benchmark::kMillisecond)->UseRealTime();

// Composed into the window's pixels and presented, as the program does it.
void presentBusyFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (run under Xvfb)");
        return;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        bench::BusyScene scene;
        scene.addInk(size_t(state.range(0)));
        platform::SdlWindow window(rt::WindowState::Normal);
        SDL_SetWindowSize(window.sdl(), kW, kH);
        SDL_Event e;
        for (int i = 0; i < 20; ++i) {
            while (SDL_PollEvent(&e)) {
            }
            SDL_Delay(10);
        }
        render::Renderer renderer;
        window.present(renderer, scene.player.stage());
        for (auto _ : state) {
            if (state.range(0) > 0) scene.addSegment();
            scene.player.step();
            window.present(renderer, scene.player.stage());
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window.sdl(), &w, &h);
        state.counters["window_w"] = w;
        state.counters["window_h"] = h;
    }
    SDL_Quit();
}
BENCHMARK(presentBusyFrame)
    ->Name("PresentBusyFrame1080p/ink")
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
