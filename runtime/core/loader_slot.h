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
using LoadOutcome = std::variant<std::shared_ptr<const ModuleDefinition>, std::string>;

// Where modules come from (files read on a worker thread in the program,
// held and released by the test in the headless player).
class ModuleSource {
public:
    virtual ~ModuleSource() = default;
    // Starts reading `path`; `done` runs later, on the main thread, between frames.
    virtual void fetch(const std::string& path, std::function<void(LoadOutcome)> done) = 0;
};

// The record that holds the path of one module.
struct ModuleRequest {
    std::string path;
};

// Builds a module's root, gives it its family's code, adds it to `parent` and
// runs its frame 1. Returns nullptr (and the reason) when it cannot be built.
std::shared_ptr<Clip> placeModule(Container& parent, const ModuleDefinition& def, std::string& why);

class LoaderSlot : public Container {
public:
    enum class State { Empty, Loading, Holding, Shown };

    LoaderSlot() : Container(ObjectKind::Slot) {}

    // Starts loading; abandons a load still under way and, once the new
    // module is placed, replaces the module held.
    void load(const ModuleRequest& request);
    // Removes the module, stops its timelines and sounds, ends its ticks and
    // drops the listeners it registered on the stage.
    void unloadAndStop();

    NoticeList& completeListeners() { return complete_; }
    NoticeList& errorListeners() { return error_; }
    State state() const { return state_; }
    // Free: holds no module (a load under way that has not placed its module counts as free).
    bool free() const { return !content_; }
    Clip* content() const { return content_.get(); }
    const std::string& lastError() const { return lastError_; }
    const std::string& loadingPath() const { return loadingPath_; }

private:
    void arrived(uint64_t ticket, LoadOutcome outcome);
    void place(const ModuleDefinition& def);
    void fail(std::string why);

    std::shared_ptr<Clip> content_;
    State state_ = State::Empty;
    uint64_t ticket_ = 0;
    std::string loadingPath_;
    std::string lastError_;
    NoticeList complete_;
    NoticeList error_;
};

}  // namespace rt
