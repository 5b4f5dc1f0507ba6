#pragma once
// A loader slot: holds at most one module, loads one from a path, and reports
// completion or a load error later, never within the call that starts the load.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "runtime/core/clip.h"
#include "runtime/core/events.h"

namespace rt {

// Either the module read from its file or the reason it could not be read.
using LoadOutcome = std::variant<std::shared_ptr<const ContentModule>, std::string>;

// Where modules come from (files read on a worker thread in the program,
// held and released by the test in the headless player).
class ModuleSource {
public:
    virtual ~ModuleSource() = default;
    // Starts reading `path`; `done` runs in a later poll().
    virtual void fetch(const std::string& path, std::function<void(LoadOutcome)> done) = 0;
    // Main thread: hands out the outcomes of the reads that have finished.
    virtual void poll() = 0;
};

// The record that holds the path of one module.
struct ModuleRequest {
    std::string path;
};

// Puts the module straight on the stage, with its family's code, and runs its frame 1. Throws std::runtime_error
// with the reason when it was not read or cannot be built.
Clip& startRoot(Stage& stage, const LoadOutcome& module);

// Its listeners hear of LoadComplete and LoadError.
class LoaderSlot : public Container {
public:
    enum class State { Empty, Loading, Holding, Shown };

    LoaderSlot() : Container(ObjectKind::Slot) {}

    // Unloads the module held, abandons a load still under way, and starts this one.
    void load(const ModuleRequest& request);
    // Removes the module, stops its timelines and sounds, ends its ticks and
    // drops the listeners it registered on the stage.
    void unloadAndStop();

    State state() const { return state_; }
    // Free: holds no module (a load under way that has not placed its module counts as free).
    bool free() const { return !content_; }
    Clip* content() const { return content_.get(); }
    const std::string& lastError() const { return lastError_; }
    const std::string& loadingPath() const { return loadingPath_; }

private:
    // A callback that does nothing once a later load has begun or the slot has left the stage.
    template <class... Args>
    std::function<void(Args...)> whileCurrent(void (LoaderSlot::*method)(Args...)) {
        return [this, method, self = weak_from_this(), ticket = ticket_](Args... args) {
            if (const auto alive = self.lock(); alive && ticket == ticket_ && stage()) (this->*method)(args...);
        };
    }
    void arrived(const LoadOutcome& outcome);
    void complete();
    void reportError();

    std::shared_ptr<Clip> content_;
    State state_ = State::Empty;
    uint64_t ticket_ = 0;
    std::string loadingPath_;
    std::string lastError_;
};

}  // namespace rt
