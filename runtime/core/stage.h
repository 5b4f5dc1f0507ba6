#pragma once
// The stage: root of the display tree, pointer dispatch, per-frame ticks,
// dragging, the application-wide cursor, window state, exit and debug output.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/display_object.h"
#include "runtime/core/loader_slot.h"
#include "runtime/core/sound.h"

namespace rt {

class Clip;
class Button;

enum class CursorMode { Auto, Hand, Arrow };
enum class CursorShape { Arrow, Hand };
enum class WindowState { Normal, FullScreen };

class Stage : public Container {
public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 720;

    Stage(Mixer& mixer, ModuleSource& modules);
    ~Stage() override;

    Mixer& mixer() { return mixer_; }
    ModuleSource& modules() { return modules_; }

    // One frame: ticks, then every playing clip advances, then frame scripts run.
    void advanceFrame();
    // Runs the notices posted so far (load completions and errors), in order.
    void deliverNotices();
    void post(std::function<void()> notice) { notices_.push_back(std::move(notice)); }
    bool hasNotices() const { return !notices_.empty(); }

    // Pointer input in stage coordinates.
    void pointerMove(Point p);
    void pointerDown();
    void pointerUp();
    Point pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    // Innermost object under the point that takes pointer input (the stage when none).
    DisplayObject* targetAt(Point p);

    // Dragging: no centring, no bounds, one drag at a time.
    void startDrag(DisplayObject& obj);
    void stopDrag();
    DisplayObject* dragged() const { return drag_.lock().get(); }

    // The cursor is a setting of the whole application.
    void setCursorMode(CursorMode m);
    CursorMode cursorMode() const { return cursorMode_; }
    CursorShape cursor() const;

    WindowState windowState() const { return window_; }
    void setWindowState(WindowState w) { window_ = w; }
    void requestExit() { exit_ = true; }
    bool exitRequested() const { return exit_; }

    void trace(const std::string& line);
    const std::vector<std::string>& debugLines() const { return debug_; }
    void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }

    // Drops what a module leaves on the stage when it is unloaded.
    void forgetModule(Clip& moduleRoot);

private:
    struct Found {
        bool hit = false;
        DisplayObject* target = nullptr;
    };
    Found find(DisplayObject& obj, Point stagePoint);
    void dispatch(EventType type, DisplayObject* target);
    void updateHover();

    Mixer& mixer_;
    ModuleSource& modules_;
    std::deque<std::function<void()>> notices_;
    Point pointer_;
    bool held_ = false;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> hover_;
    std::weak_ptr<DisplayObject> pressedButton_;
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_;
    CursorMode cursorMode_ = CursorMode::Auto;
    WindowState window_ = WindowState::Normal;
    bool exit_ = false;
    std::vector<std::string> debug_;
    std::function<void(const std::string&)> traceSink_;
};

}  // namespace rt
