// pinyin-course: opens the window, loads the host module `start` and runs.
#include <SDL.h>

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
#include "runtime/platform/sdl_window.h"
#include "runtime/render/fonts.h"
#include "runtime/render/renderer.h"

namespace {

struct SdlVideo {
    SdlVideo() {
        // A true software framebuffer is faster than SDL's default path through software GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

void runCourse() {
    const auto contentDir = platform::installedContentDir();
    // Before anything touches Pango.
    render::loadFonts(contentDir / "fonts");

    const SdlVideo video;
    platform::SdlAudio audio;
    rt::Mixer mixer(audio);
    content::ModuleReader reader{content::ContentRoot(contentDir)};
    content::FileModuleSource modules(reader, platform::postModuleRead);
    const rt::FamilyTable families = course::allFamilies();
    const auto stage = std::make_shared<rt::Stage>(mixer, modules, families,
                                                   [](const std::string& line) { std::cout << line << std::endl; });
    rt::startRoot(*stage, reader.read("start"));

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
