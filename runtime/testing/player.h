#pragma once
// The headless player that module tests drive: frames are stepped by hand,
// the pointer is moved and pressed at stage points or on named instances,
// loads can be held half-way, and what played is on record.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/module_reader.h"
#include "runtime/core/clip.h"
#include "runtime/core/stage.h"

namespace testing_player {

// Records plays; a test ends them by hand.
class RecordingAudio : public rt::AudioDevice {
public:
    int start(const rt::SoundAsset& sound) override;
    void halt(int voice) override;
    struct Voice {
        int voice;
        std::string sound;
        bool halted = false;
    };
    const std::vector<Voice>& voices() const { return voices_; }

private:
    std::vector<Voice> voices_;
};

// Holds every read until the test lets it through.
class HeldModuleSource : public rt::ModuleSource {
public:
    explicit HeldModuleSource(content::ModuleReader& reader) : reader_(reader) {}
    void fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) override;
    size_t pending() const { return pending_.size(); }
    const std::vector<std::string>& requested() const { return requested_; }
    // Hands out the outcomes of the reads asked for so far.
    void releaseAll();

private:
    content::ModuleReader& reader_;
    std::vector<std::pair<std::string, std::function<void(rt::LoadOutcome)>>> pending_;
    std::vector<std::string> requested_;
};

class Player {
public:
    explicit Player(const std::filesystem::path& contentDir);
    ~Player();

    rt::Stage& stage() { return *stage_; }
    rt::Mixer& mixer() { return mixer_; }
    content::ModuleReader& reader() { return reader_; }
    HeldModuleSource& source() { return source_; }

    // Reads a module and puts it on the stage as the application's root.
    rt::Clip& startRoot(const std::string& modulePath);

    // With loads held, step() leaves them alone until placeLoads/completeLoads.
    void holdLoads(bool hold) { hold_ = hold; }
    void placeLoads() { source_.releaseAll(); }
    void completeLoads() { stage_->deliverNotices(); }
    // Lets every load through until none is under way.
    void settle();
    // One frame: loads and notices (unless held), then ticks, timelines, scripts.
    void step(int frames = 1);

    // Pointer at stage coordinates.
    void moveTo(double x, double y);
    void press();
    void release();
    void clickAt(double x, double y);
    // A stage point where `obj` (or something inside it) is the topmost
    // object taking pointer input; throws when there is none.
    rt::Point pointOn(rt::DisplayObject& obj);
    void clickOn(rt::DisplayObject& obj);
    void pressOn(rt::DisplayObject& obj);
    // Press on obj, move to the point in steps, release there.
    void dragTo(rt::DisplayObject& obj, double x, double y, int steps = 4);

    // Ends every play under way as if it ran to its end.
    void finishSounds();
    std::vector<std::string> soundsStarted() const;

private:
    RecordingAudio audio_;
    rt::Mixer mixer_;
    content::ModuleReader reader_;
    HeldModuleSource source_;
    std::shared_ptr<rt::Stage> stage_;
    bool hold_ = false;
};

// Finds an object by a path of instance names from `from` ("ld1/a3").
rt::DisplayObject* findPath(rt::DisplayObject& from, const std::string& path);

}  // namespace testing_player
