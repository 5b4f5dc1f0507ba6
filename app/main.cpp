// pinyin-course: opens the window, loads the host module `start` and runs.
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <variant>

#include "app/families.h"
#include "runtime/content/file_module_source.h"
#include "runtime/content/module_reader.h"
#include "runtime/core/loader_slot.h"
#include "runtime/core/stage.h"
#include "runtime/platform/frame_loop.h"
#include "runtime/platform/install_paths.h"
#include "runtime/platform/sdl_audio.h"
#include "runtime/platform/sdl_events.h"
#include "runtime/platform/sdl_window.h"
#include "runtime/render/fonts.h"
#include "runtime/render/renderer.h"

namespace {

struct SdlVideo {
    SdlVideo() {
        // True software framebuffer: faster here than SDL's default path through software GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok = false;
};

int runCourse() {
    const auto contentDir = platform::installedContentDir();
    // Before anything touches Pango.
    render::loadFonts(contentDir / "fonts");

    SdlVideo video;
    if (!video.ok) {
        std::fprintf(stderr, "pinyin-course: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    platform::SdlAudio audio;
    rt::Mixer mixer(audio);
    content::ModuleReader reader{content::ContentRoot(contentDir)};
    content::FileModuleSource modules(reader, [] { platform::wakeForModuleRead(); });
    auto stage = std::make_shared<rt::Stage>(mixer, modules);
    stage->setTraceSink([](const std::string& line) { std::cout << line << std::endl; });
    registerCourseFamilies();

    auto outcome = reader.read("start");
    if (auto* err = std::get_if<std::string>(&outcome)) {
        std::fprintf(stderr, "pinyin-course: cannot read the start module in %s: %s\n", contentDir.c_str(),
                     err->c_str());
        return 1;
    }
    std::string why;
    if (!rt::placeModule(*stage, *std::get<0>(outcome), why)) {
        std::fprintf(stderr, "pinyin-course: cannot start: %s\n", why.c_str());
        return 1;
    }
    int status = 0;
    {
        // The host's first frame has said how the window starts.
        platform::SdlWindow window(stage->windowState());
        render::Renderer renderer;
        platform::FrameLoop loop(*stage, window, renderer, audio, modules);
        status = loop.run();
    }
    mixer.stopAll();
    stage->removeAllChildren();
    return status;
}

}  // namespace

int main() {
    try {
        return runCourse();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pinyin-course: %s\n", e.what());
        return 1;
    }
}
