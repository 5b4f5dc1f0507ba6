#pragma once
// A clip and its timeline: frames counted across scenes, labels, play, stop and
// go-to, frame scripts added by code, and the children each frame places.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/display_object.h"
#include "runtime/core/layout_sounds.h"
#include "runtime/core/library.h"

namespace rt {

class ModuleScript;

class Clip : public Container {
public:
    Clip(std::shared_ptr<const TimelineDef> timeline, std::shared_ptr<const Library> library);
    ~Clip() override;
    // An empty one-frame clip, for code that needs a plain container.
    static std::shared_ptr<Clip> empty();

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_->totalFrames; }
    bool isPlaying() const { return playing_; }
    const std::string& currentScene() const { return timeline_->sceneAt(frame_).name; }
    const TimelineDef& timeline() const { return *timeline_; }
    const Library& library() const { return *library_; }

    void play();
    void stop();
    // Frames are counted across scenes; with a scene, from that scene's first frame.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame, std::string_view scene);
    void gotoAndStop(int frame, std::string_view scene);

    // One script per frame; a later one for the same frame replaces it.
    void addFrameScript(int frame, std::function<void()> script);
    // The same for whichever clip this one holds under that name when that clip reaches the frame.
    void addChildFrameScript(std::string_view instance, int frame, std::function<void(Clip&)> script);
    // No sound, action or script on any frame: playing, it does nothing but go round.
    bool onlyLoops() const;

    // Moves the playhead one frame while playing (past the last frame: to
    // frame 1; a one-frame timeline never re-enters its frame).
    void advance();
    // Stops this clip and every clip inside it.
    void stopAll();

    // The code that runs this clip as a module's root, if any.
    ModuleScript* script() const { return script_.get(); }
    void setScript(std::unique_ptr<ModuleScript> s);

    // For the stage: the sounds, actions and scripts of the frame last entered, unless they have run.
    void runEnteredFrame();

protected:
    void enteredStage(Stage& stage) override;

private:
    struct Goto {
        int frame;
        bool play;
    };
    void gotoFrame(int frame, bool play);
    void enterFrame(int frame);
    void runScripts();
    void construct(int frame);
    int resolve(int frame, std::string_view scene) const;

    std::shared_ptr<const TimelineDef> timeline_;
    std::shared_ptr<const Library> library_;
    int frame_ = 1;
    bool playing_ = true;
    bool frameAwaitsRun_ = false;
    bool inScript_ = false;
    std::optional<Goto> pendingGoto_;
    std::map<int, std::function<void()>> scripts_;
    std::map<std::string, std::map<int, std::function<void(Clip&)>>> childScripts_;
    // Live timeline instances by (layer, life).
    std::map<std::pair<int, int>, std::weak_ptr<DisplayObject>> placed_;
    LayoutSounds sounds_;
    std::unique_ptr<ModuleScript> script_;
    friend class Library;
};

// The module that an object belongs to: the script of its nearest enclosing
// module root, or nullptr.
ModuleScript* owningModule(DisplayObject& obj);

}  // namespace rt
