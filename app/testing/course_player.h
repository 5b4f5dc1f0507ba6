#pragma once
// The whole course in the headless player: the real host with every family's code. Tests and tools share it.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/start/module_host.h"
#include "runtime/testing/player.h"

namespace course {

// The number that follows `marker` ("/jy") in a module's path; 0 when there is none.
int numberAfter(const std::string& path, const std::string& marker);

// Where the pointer calls of Player leave loads waiting, click() and drag() here see them through.
class CoursePlayer : public testing_player::Player {
public:
    // Starts the host; the cover's load is under way.
    explicit CoursePlayer(const std::filesystem::path& contentDir);
    // Shows the module at its frame 1 instead of the cover, with the lesson of its path chosen. Throws when it
    // cannot be loaded.
    CoursePlayer(const std::filesystem::path& contentDir, const std::string& modulePath);

    ModuleHost& host() const { return *host_; }
    // The path of the module on screen ("" for none), and of the one asked for last, whether or not it exists.
    std::string onScreen() const;
    std::string lastRequested() { return source().requested().back(); }

    // Of the module on screen, which changes as the page navigates. These throw when there is no such thing.
    rt::Clip& root() const;
    template <class Family>
    Family& script() const {
        return dynamic_cast<Family&>(*root().script());
    }
    // By a path of names: "a3", "penmc/color_mc".
    template <class T = rt::DisplayObject>
    T& get(std::string_view path) const {
        auto* found = dynamic_cast<T*>(testing_player::findPath(root(), path));
        if (!found) throw rt::MissingInstance(std::string(path));
        return *found;
    }
    template <class T = rt::DisplayObject>
    T& get(std::string_view prefix, int number) const {
        return get<T>(rt::numberedName(prefix, number));
    }
    rt::Clip& clip(std::string_view path) const { return get<rt::Clip>(path); }

    // Throws when the pointer cannot reach the instance.
    void click(rt::DisplayObject& instance);
    void click(std::string_view path) { click(get(path)); }
    void click(std::string_view prefix, int number) { click(get(prefix, number)); }
    // Lets go when the piece's origin is at the point, or the middle of its box on the middle of the target's.
    void drag(rt::DisplayObject& piece, rt::Point originTo);
    void drag(rt::DisplayObject& piece, const rt::DisplayObject& target);

    // The file stems ("dui", "ma3") of the sounds started since the last call.
    std::vector<std::string> takeSounds();

private:
    rt::Clip* shownRoot() const;
    void dragBy(rt::DisplayObject& piece, rt::Point from, rt::Point to);

    ModuleHost* host_;
    size_t soundsTaken_ = 0;
};

}  // namespace course
