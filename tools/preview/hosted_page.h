#pragma once
// One module on screen under a fresh host, in the headless player: how the
// preview and the checker see a page as the child would.
#include <filesystem>
#include <string>
#include <vector>

#include "host/start/module_host.h"
#include "runtime/testing/player.h"

namespace preview {

// The numbers in a path such as "Menu/lession5/jy2"; 0 for one it lacks.
struct Place {
    int lesson = 0;
    int game = 0;
};
Place placeOf(const std::string& modulePath);

class HostedPage {
public:
    // Shows the module at frame 1, with the lesson of its path chosen. Throws when it cannot be loaded.
    HostedPage(const std::filesystem::path& contentDir, const std::string& modulePath);

    rt::Stage& stage() { return player_.stage(); }
    rt::Clip& hostRoot() { return host_->root(); }
    // The root of the module on screen, which changes as the page navigates.
    rt::Clip& module();
    // The instance at a path of names from that root ("penmc/color_mc"); throws when there is none.
    rt::DisplayObject& instance(const std::string& path);
    // Whether the object is topmost anywhere.
    bool reaches(rt::DisplayObject& object);

    // Each of these returns with the loads it started complete.
    void step(int frames);
    void move(rt::Point to);
    void press();
    void release();
    void click(rt::DisplayObject& object);
    void drag(rt::DisplayObject& object, rt::Point originTo);

    // The names of the sounds started since the last call.
    std::vector<std::string> takeSounds();

private:
    testing_player::Player player_;
    course::ModuleHost* host_ = nullptr;
    size_t soundsTaken_ = 0;
};

}  // namespace preview
