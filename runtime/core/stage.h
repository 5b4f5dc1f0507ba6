#pragma once
// The root of the display tree. It owns what a running player has once: the pointer, the queues of frame scripts
// and notices, the changed flag, the window state and the wish to exit. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/clip.h"
#include "runtime/core/loader_slot.h"
#include "runtime/core/pointer.h"
#include "runtime/core/sound.h"

namespace rt {

class FamilyTable;

enum class WindowState { Normal, FullScreen };

class Stage : public Container {
public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 720;

    using DebugOutput = std::function<void(const std::string& line)>;

    // The mixer, the source and the table outlive the stage, which must be owned by a shared_ptr.
    Stage(Mixer& mixer, ModuleSource& modules, const FamilyTable& families, DebugOutput debugOutput);

    Mixer& mixer() { return mixer_; }
    ModuleSource& modules() { return modules_; }
    const FamilyTable& families() const { return families_; }
    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    // Innermost object at the point that takes pointer input; the stage when there is none.
    DisplayObject* targetAt(Point p);

    WindowState windowState() const { return window_; }
    void setWindowState(WindowState state) { window_ = state; }
    void requestExit() { exit_ = true; }
    bool exitRequested() const { return exit_; }
    void trace(const std::string& line) const { debugOutput_(line); }

    // The rest is the player's own (see takeTurn); module code has no use for it.

    // Every playing clip advances, the frame scripts run, then the ticks.
    void advanceFrame();
    // False while further frames would change nothing that can be seen or heard.
    bool needsFrames() const;
    // Whether a slot outside the loaded modules waits for its module.
    bool isLoading() const;

    void queueFrameScript(Clip& clip) { enteredClips_.push_back(clip.weak_from_this()); }
    // In the order in which the frames were entered, including those entered meanwhile. Does nothing when called
    // from a frame script.
    void runFrameScripts();

    void post(std::function<void()> notice) { notices_.push_back(std::move(notice)); }
    bool hasNotices() const { return !notices_.empty(); }
    void deliverNotices();

    // Drops what the module left on the stage. The module itself lives until releaseUnloaded(), since its code may
    // be what asked for the unloading.
    void unload(std::shared_ptr<Clip> moduleRoot);
    void releaseUnloaded() { unloaded_.clear(); }

    void markChanged() { changed_ = true; }
    // Whether something shown may have changed since the last call.
    bool takeChanged() { return std::exchange(changed_, false); }

private:
    Mixer& mixer_;
    ModuleSource& modules_;
    const FamilyTable& families_;
    DebugOutput debugOutput_;
    Pointer pointer_{*this};
    std::deque<std::weak_ptr<DisplayObject>> enteredClips_;
    bool runningScripts_ = false;
    std::deque<std::function<void()>> notices_;
    std::vector<std::shared_ptr<Clip>> unloaded_;
    bool changed_ = true;
    WindowState window_ = WindowState::Normal;
    bool exit_ = false;
};

}  // namespace rt
