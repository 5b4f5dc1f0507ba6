// Loading and drawing every page, in processor time.
#include <cmath>

#include "bench/report.h"
#include "bench/survey.h"
#include "runtime/content/svg_picture.h"

namespace bench {
namespace {

// Goes through the course with one player and one renderer, so that caches fill and empty as in the program.
template <class Visit>
void forEachPage(Visit&& visit) {
    // Times two things for each page and hands both to `visit`, which may go on using the player,
    // as the page is still on the stage.
    course::CoursePlayer player(BENCH_CONTENT, "face");
    Screen screen;
    // One untimed drawing, so that the first page's sample does not carry what only a renderer's
    // very first frame costs.
    screen.update(player.stage());
    for (const std::string& path : modulePaths()) {
        const double load = processorTimeOf([&] {
            player.host().ld->load({path});
            player.settle();
        });
        // Has to follow the load, since it draws what the load left on the stage.
        const double draw = processorTimeOf([&] { screen.nextFrame(player.stage()); });
        visit(player, screen, load, draw);
    }
}

void loadModule(benchmark::State& state) {
    Samples samples;
    forEachPage([&](auto& player, Screen&, double load, double) { samples.add(load, player.onScreen()); });
    report(state, samples);
}
BENCHMARK(loadModule)->Apply(sampled);

void drawFirstFrame(benchmark::State& state) {
    Samples samples;
    forEachPage([&](auto& player, Screen&, double, double draw) { samples.add(draw, player.onScreen()); });
    report(state, samples);
}
BENCHMARK(drawFirstFrame)->Apply(sampled);

void playAnimationFrame(benchmark::State& state) {
    Samples samples;
    forEachPage([&](course::CoursePlayer& player, Screen& screen, double, double) {
        rt::Clip& root = player.root();
        const std::string opening = root.currentScene();
        // Starts at 2 because forEachPage() has already drawn the opening frame.
        for (int frame = 2; frame <= root.totalFrames(); ++frame) {
            const double time = processorTimeOf([&] {
                // If the timeline stops on frame 10, the turn for 11 finds it not playing and
                // jumps there. While it plays on by itself, a plain step is taken, as in the
                // program.
                if (root.isPlaying() && root.currentFrame() == frame - 1)
                    player.step();
                else
                    root.gotoAndPlay(frame);  // past a stop that waits for the child
                screen.nextFrame(player.stage());
            });
            // Leaves before add(), so the frame that crossed into the other scene is not counted.
            if (root.currentScene() != opening) break;  // a later scene is a still page of its own
            samples.add(time, player.onScreen() + " frame " + std::to_string(frame));
        }
    });
    report(state, samples);
}
BENCHMARK(playAnimationFrame)->Apply(sampled);

void zoomScenery(benchmark::State& state) {
    course::CoursePlayer player(BENCH_CONTENT, "menu");
    rt::DisplayObject& scenery = player.stage().addChild(std::make_shared<rt::PictureObject>(
        std::make_shared<content::SvgPicture>(BENCH_CONTENT "/art/scenery/meadow.svg"), rt::Stage::kWidth,
        rt::Stage::kHeight));
    Screen screen(int(state.range(0)));
    screen.update(player.stage());
    Samples samples;
    for (int frame = 1; frame <= 48; ++frame) {
        // Runs from 1.01 to 1.48, a new scale for each frame, so no frame can repeat the size of
        // the one before.
        const double scale = 1 + frame * 0.01;
        scenery.setScale(scale, scale);
        // Keeps the middle of the picture in place: at scale 1.25 it moves left by 0.125 of the
        // stage's width, and as much sticks out on the right.
        scenery.setPosition((1 - scale) * rt::Stage::kWidth / 2, (1 - scale) * rt::Stage::kHeight / 2);
        samples.add(processorTimeOf([&] { screen.nextFrame(player.stage()); }));
    }
    report(state, samples);
}
BENCHMARK(zoomScenery)->Arg(1080)->Arg(2160)->Apply(sampled);

}  // namespace
}  // namespace bench
