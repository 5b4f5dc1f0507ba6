#pragma once
// The headless player. It takes the same turns as the program, but frames are stepped by hand, the pointer is moved
// and pressed by calls, loads can be held half-way, and what played or was traced is on record.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/content/module_reader.h"
#include "runtime/core/family_table.h"
#include "runtime/core/stage.h"
#include "runtime/testing/held_module_source.h"
#include "runtime/testing/recording_audio.h"

namespace testing_player {

class Player {
public:
    explicit Player(const std::filesystem::path& contentDir, rt::FamilyTable families = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    rt::Stage& stage() { return *stage_; }
    rt::Mixer& mixer() { return mixer_; }
    HeldModuleSource& source() { return source_; }

    // Reads a module and puts it on the stage as the application's root. Throws when it cannot.
    rt::Clip& startRoot(const std::string& modulePath);

    // Everything below that acts on the stage comes down to this, but for the two halves of a held load.
    void take(const rt::Turn& turn);
    // How many turns so far would have had the program draw.
    int redraws() const { return redraws_; }

    // Frames pass: sounds end when their length is over, and loads finish unless they are held.
    void step(int frames = 1);
    // Lets every load through, until none is under way. No frame passes.
    void settle();
    void holdLoads(bool hold) { hold_ = hold; }
    void placeLoads() { source_.poll(); }
    void completeLoads() { stage_->deliverNotices(); }

    // The pointer, in stage coordinates. A load that it starts waits for step() or settle().
    void moveTo(rt::Point to);
    void moveTo(double x, double y) { moveTo({x, y}); }
    void press();
    void release();
    void clickAt(double x, double y);
    // A point where `object`, or something inside it, is what the pointer meets; pointOn throws when there is none.
    std::optional<rt::Point> findPointOn(rt::DisplayObject& object);
    rt::Point pointOn(rt::DisplayObject& object);
    void clickOn(rt::DisplayObject& object);
    void pressOn(rt::DisplayObject& object);
    // Press, move in a few steps, release.
    void dragBetween(rt::Point from, rt::Point to);

    // Ends every play under way as if it had run to its end.
    void finishSounds();
    const std::vector<Play>& plays() const { return audio_.plays(); }
    // Library names of all sounds started so far.
    std::vector<std::string> soundsStarted() const;
    const std::vector<std::string>& debugLines() const { return debugLines_; }

private:
    void point(rt::PointerInput::Kind kind);

    RecordingAudio audio_;
    rt::Mixer mixer_{audio_};
    content::ModuleReader reader_;
    HeldModuleSource source_{reader_};
    rt::FamilyTable families_;
    std::vector<std::string> debugLines_;
    std::shared_ptr<rt::Stage> stage_;
    rt::Point pointer_;
    bool hold_ = false;
    int redraws_ = 0;
};

// The object at a path of instance names from `from` ("penmc/color_mc"), or nullptr.
rt::DisplayObject* findPath(rt::DisplayObject& from, std::string_view path);

}  // namespace testing_player
