// pinyin-course: opens the window, loads the host module `start` and runs.
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/families.h"
#include "runtime/content/file_module_source.h"
#include "runtime/content/module_reader.h"
#include "runtime/core/loader_slot.h"
#include "runtime/core/stage.h"
#include "runtime/platform/frame_loop.h"
#include "runtime/platform/heap.h"
#include "runtime/platform/install_paths.h"
#include "runtime/platform/sdl_audio.h"
#include "runtime/platform/sdl_events.h"
#include "runtime/platform/sdl_video.h"
#include "runtime/platform/sdl_window.h"
#include "runtime/render/fonts.h"
#include "runtime/render/renderer.h"

namespace {

void runCourse() {
    const auto contentDir = platform::installedContentDir();
    // Before anything touches Pango.
    render::loadFonts(contentDir / "fonts");

    // Before the sound device is opened, whose drivers may bury the one line that says what is wrong.
    content::ModuleReader reader{content::ContentRoot(contentDir)};
    const rt::LoadOutcome host = reader.read("start");
    if (const auto* why = std::get_if<std::string>(&host))
        throw std::runtime_error("cannot read the content in " + contentDir.string() + ": " + *why);
    const platform::SdlVideo video;

    platform::SdlAudio audio;
    rt::Mixer mixer(audio);
    content::FileModuleSource modules(reader, platform::postModuleRead);
    const rt::FamilyTable families = course::allFamilies();
    const auto stage = std::make_shared<rt::Stage>(mixer, modules, families,
                                                   [](const std::string& line) { std::cout << line << std::endl; });
    rt::startRoot(*stage, host);

    // The host's first frame has said how the window starts.
    platform::SdlWindow window(stage->windowState());
    render::Renderer renderer;
    platform::FrameLoop(*stage, window, renderer).run();
}

}  // namespace

int main() {
    platform::keepHeapSmall();
    try {
        runCourse();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pinyin-course: %s\n", e.what());
        return 1;
    }
}
